// The JSON reader every downloaded document goes through: parse, then read it back the lenient
// way the game does, down to every node.
#include "engine/json.h"
#include "fuzz/fuzz_input.h"

namespace {

void readAll(const engine::Json& node, int depth) {
  (void)node.asInt();
  (void)node.asDouble();
  (void)node.asBool();
  (void)node.asString();
  if (depth > engine::Json::kMaxDepth) return;
  for (const std::string& key : node.keys()) readAll(node[key], depth + 1);
  for (const engine::Json& element : node) readAll(element, depth + 1);
  (void)node["missing"][3].asInt();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput::silenceLog();
  const auto document = engine::Json::parse(FuzzInput::text(data, size));
  if (!document) return 0;
  readAll(*document, 0);
  const std::string printed = document->dump();
  // What we print must read back as the same document.
  const auto again = engine::Json::parse(printed);
  if (!again || again->dump() != printed) __builtin_trap();
  return 0;
}
