/*
 * Pins down how Json reads, refuses and builds documents. Reading is lenient: a missing key or an
 * unsuitable type gives zero, empty text or false. Parsing is strict and supplies a reason when it
 * refuses. Building goes through set and push, which can be chained and change only the value they
 * are called on, not the document it was taken or copied from.
 */
#include "engine/json.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// A failed parse is recorded, and the caller goes on with a default value instead of reading an
// empty optional.
Json parsed(std::string_view text) {
  auto doc = Json::parse(text);
  EXPECT_TRUE(doc.has_value()) << text;
  return doc.value_or(Json());
}

TEST(JsonTest, LenientAccessorsReadEveryTypeWithoutThrowing) {
  const Json doc = parsed(R"({"int": 7, "neg": -3, "float": 3.9, "huge": 1e300, "big": 99999999999,
      "digits": "42", "spaced": " 12 ", "plus": "+5", "decimal": "2.5", "word": "seven",
      "mixed": "12abc", "overflow": "99999999999", "empty": "", "yes": true, "null": null,
      "list": [1], "obj": {"a": 1}, "truth": "TRUE"})");
  // Numbers too big for an int stop at 2147483647, but text too big for one gives 0. Text must be
  // a number as a whole, apart from outer spaces and a plus sign: "12abc" gives 0, and "2.5" is 0
  // as an int but 2.5 as a double. As a bool, "TRUE" is true while "42" is false.
  struct Row {
    const char* key;
    int asInt;
    double asDouble;
    const char* asString;
    bool asBool;
  } rows[] = {
      {"int", 7, 7, "7", true},
      {"neg", -3, -3, "-3", true},
      {"float", 3, 3.9, "3.9", true},
      {"huge", 2147483647, 1e300, "1e+300", true},
      {"big", 2147483647, 99999999999.0, "99999999999", true},
      {"digits", 42, 42, "42", false},
      {"spaced", 12, 12, " 12 ", false},
      {"plus", 5, 5, "+5", false},
      {"decimal", 0, 2.5, "2.5", false},
      {"word", 0, 0, "seven", false},
      {"mixed", 0, 0, "12abc", false},
      {"overflow", 0, 99999999999.0, "99999999999", false},
      {"empty", 0, 0, "", false},
      {"yes", 0, 0, "", true},
      {"null", 0, 0, "", false},
      {"list", 0, 0, "", false},
      {"obj", 0, 0, "", false},
      {"truth", 0, 0, "TRUE", true},
      {"missing", 0, 0, "", false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.key);
    const Json value = doc[row.key];
    EXPECT_EQ(value.asInt(), row.asInt);
    EXPECT_DOUBLE_EQ(value.asDouble(), row.asDouble);
    EXPECT_EQ(value.asString(), row.asString);
    EXPECT_EQ(value.asBool(), row.asBool);
  }
  EXPECT_TRUE(doc["missing"].isAbsent());
  EXPECT_FALSE(doc["null"].isAbsent());
  // Indexing something absent, a number or a place past the end gives an absent value again, so
  // lookups can be chained without checks.
  EXPECT_TRUE(doc["missing"]["deeper"][3].isAbsent());
  EXPECT_TRUE(doc["int"]["key"].isAbsent());
  EXPECT_TRUE(doc["list"][1].isAbsent());
  EXPECT_EQ(doc["list"][0].asInt(), 1);
  EXPECT_EQ(doc["word"].size(), 0u);
}

TEST(JsonTest, RefusesWhatIsNotOneDocument) {
  for (const std::string& text :
       {std::string(""), std::string("{"), std::string("{\"a\":1,}"), std::string("[1] [2]"),
        std::string("{'a':1}"), std::string("\"\xff\""), std::string(100000, '['),
        std::string(300, '[') + std::string(300, ']')}) {
    std::string error;
    EXPECT_FALSE(Json::parse(text, &error).has_value()) << text.substr(0, 20);
    EXPECT_FALSE(error.empty());
  }
  // 200 nested arrays are accepted and 300 are refused above, so the depth limit lies between
  // them.
  EXPECT_TRUE(Json::parse(std::string(200, '[') + std::string(200, ']')).has_value());
}

TEST(JsonTest, HugeArraysAndLongStringsAreReadWhole) {
  std::string list = "[";
  for (int i = 0; i < 200000; ++i) list += (i ? ",\"" : "\"") + std::to_string(i) + "\"";
  list += "]";
  const Json array = parsed(list);
  ASSERT_EQ(array.size(), 200000u);
  // The sum is 19999900000, too large for a 32-bit int. The items are strings, so each asInt()
  // call also converts text.
  long long sum = 0;
  for (const Json item : array) sum += item.asInt();
  EXPECT_EQ(sum, 199999LL * 200000 / 2);

  const std::string tenMegabytes(10 * 1024 * 1024, 'a');
  const Json doc = parsed("{\"AppTitle\":\"" + tenMegabytes + "\"}");
  EXPECT_EQ(doc["AppTitle"].asString().size(), tenMegabytes.size());
  EXPECT_EQ(doc["AppTitle"].asInt(), 0);
}

TEST(JsonTest, BuildsDocumentsAndChangesOnlyTheNodeWritten) {
  Json item = Json::object();
  item.set("AppTitle", "Ridgeback Trails").set("Id", std::string("com.example.hill"));
  // A default Json turns into an array at the first push and into an object at the first set;
  // pushed as it is, it is written as null.
  Json list;
  list.push(item).push(Json()).push(3);
  Json doc;
  doc.set("Version", 2).set("AppsList-Android", list);
  // Keys are written in sorted order, so "AppsList-Android" precedes "Version" although it was set
  // later.
  EXPECT_EQ(
      doc.dump(),
      R"({"AppsList-Android":[{"AppTitle":"Ridgeback Trails","Id":"com.example.hill"},null,3],"Version":2})");

  const auto reread = Json::parse(doc.dump());
  ASSERT_TRUE(reread);
  Json firstItem = (*reread)["AppsList-Android"][0];
  firstItem.set("AppTitle", "changed");
  EXPECT_EQ((*reread)["AppsList-Android"][0]["AppTitle"].asString(), "Ridgeback Trails");
  EXPECT_EQ(firstItem["AppTitle"].asString(), "changed");

  Json copy = doc;
  copy.set("Version", 3);
  EXPECT_EQ(doc["Version"].asInt(), 2);
  Json number = 5;
  // On a plain number, set and push change nothing but still return the value for chaining.
  number.set("a", 1).push(2);
  EXPECT_EQ(number.dump(), "5");
  // A byte that is not valid UTF-8 is written as the replacement character U+FFFD, whereas parsing
  // refuses such text.
  EXPECT_EQ(Json(std::string("bad \xff byte")).dump(), "\"bad \xEF\xBF\xBD byte\"");
}

}  // namespace
}  // namespace engine
