/*
 * Generates in-memory clips by drawing frames on a canvas and feeding them to a clip writer, and
 * keeps a program-wide table of clips by name.
 */
#include <map>

#include "engine/log.h"
#include "engine/video.h"
#include "platform/video/clip_writer.h"

namespace engine {

std::shared_ptr<VideoClip> VideoClip::generate(std::string name, int width, int height,
                                               int framesPerSecond, int frameCount,
                                               const std::function<void(int, Texture&)>& draw) {
  ClipWriter writer(width, height, framesPerSecond);
  Texture canvas(width, height);
  // A writer failure ends the drawing early; finish() is still called, and its empty result
  // becomes the logged error and a null clip.
  for (int i = 0; i < frameCount && writer.ok(); ++i) {
    // One canvas serves all frames, so it is cleared to transparent black or the previous drawing
    // would show through.
    std::fill(canvas.pixels().begin(), canvas.pixels().end(), std::uint8_t{0});
    draw(i, canvas);
    writer.addFrame(canvas);
  }
  auto bytes = writer.finish();
  if (bytes.empty()) {
    Log::error("VideoClip: cannot make clip \"" + name + "\": " + writer.error());
    return nullptr;
  }
  return std::make_shared<VideoClip>(std::move(name), std::move(bytes));
}

namespace VideoClips {

namespace {
std::map<std::string, std::shared_ptr<VideoClip>>& registry() {
  static std::map<std::string, std::shared_ptr<VideoClip>> clips;
  return clips;
}
}  // namespace

void add(std::shared_ptr<VideoClip> clip) {
  // The name is read before the assignment empties `clip`. A clip of the same name is replaced in
  // the table, while holders of the old one keep it.
  if (clip) registry()[clip->name()] = std::move(clip);
}

std::shared_ptr<VideoClip> find(const std::string& name) {
  const auto it = registry().find(name);
  return it == registry().end() ? nullptr : it->second;
}

}  // namespace VideoClips
}  // namespace engine
