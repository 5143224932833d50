/*
 * Checks how the "AdsSequence" text becomes the eight groups of four numbers that the ads loader
 * works with. The first tests call the text helpers alone: one piece to a number, and a text to
 * pieces at its commas. The others start a whole AdWorld, most with the text in its remote
 * settings document, and look at what the loader holds or logs afterwards. Numbers fill the groups
 * in order, and the first piece that is no number ends the parse, leaving zeros from there on.
 */
#include <gtest/gtest.h>

#include <limits>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "ads/ad_sequence_text.h"
#include "tests/ads/ad_world.h"

namespace {

using Groups = std::array<AdSequence, 8>;

struct EntryCase {
  std::string piece;
  // Nothing means the piece must be rejected, which differs from a valid 0.
  std::optional<std::int32_t> value;
};

TEST(AdSequenceText, ParsesOneEntryByTheRules) {
  constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
  constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
  // Spaces, tabs and line ends around the number, one sign and leading zeros are accepted. Both
  // ends of the 32-bit range pass and one step beyond fails. The last case has a zero byte after
  // the digit, so its length is given explicitly; a plain literal would stop at that byte.
  const EntryCase cases[] = {
      {"0", 0},
      {" 3 ", 3},
      {"\t12\r\n", 12},
      {"+7", 7},
      {"-2", -2},
      {"007", 7},
      {"2147483647", kMax},
      {"-2147483648", kMin},
      {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
      {"99999999999999999999999999", std::nullopt},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"+", std::nullopt},
      {"-", std::nullopt},
      {"+-1", std::nullopt},
      {"- 1", std::nullopt},
      {"1 2", std::nullopt},
      {"1.0", std::nullopt},
      {"1e3", std::nullopt},
      {"0x1", std::nullopt},
      {"x", std::nullopt},
      {"\xEF\xBC\x91", std::nullopt},  // a full-width digit one
      {"\xC2\xA0"
       "1",
       std::nullopt},  // a no-break space before the digit
      {std::string("1\0", 2), std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(AdSequenceText::ParseEntry(c.piece), c.value) << "piece \"" << c.piece << "\"";
}

TEST(AdSequenceText, SplitsAtEveryCommaKeepingEmptyPieces) {
  using V = std::vector<std::string>;
  // Empty text gives one empty piece, not none, which is why the "empty text" case further down
  // expects one entry. In general there is one piece more than there are commas.
  EXPECT_EQ(AdSequenceText::Split(""), V{""});
  EXPECT_EQ(AdSequenceText::Split("1,,2,"), (V{"1", "", "2", ""}));
  EXPECT_EQ(AdSequenceText::Split(" 1 , 2"), (V{" 1 ", " 2"}));
}

std::string repeated(const std::string& entry, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) {
    // The comma goes before each entry but the first; a trailing one would add an empty piece and
    // change the expected counts.
    if (i) text += ',';
    text += entry;
  }
  return text;
}

std::string counting(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) {
    if (i) text += ',';
    // counting(6) gives "0,1,2,3,0,1", so with four numbers to a group each filled group reads 0 1
    // 2 3.
    text += std::to_string(i % 4);
  }
  return text;
}

// The order here is the order in which the text fills the groups: numbers 0 to 3 go to the main
// menu, 4 to 7 to the pause menu, and so on. The expected tables rely on it.
Groups groupsOf(AdsLoader& l) {
  return {l.MainMenuSequence,        l.PauseMenuSequence,    l.PauseRestartSequence,
          l.PauseHomeSequence,       l.GameOverHomeSequence, l.GameOverNextSequence,
          l.GameOverRestartSequence, l.FreeCashSequence};
}

constexpr AdSequence kZero{0, 0, 0, 0};
constexpr Groups kDefaultGroups{{{0, 1, 2, 3},
                                 {0, 2, 1, 3},
                                 {1, 2, 0, 3},
                                 {0, 1, 2, 3},
                                 {1, 2, 0, 3},
                                 {2, 0, 1, 3},
                                 {0, 2, 1, 3},
                                 {0, 1, 2, 3}}};
constexpr Groups kCounting{{{0, 1, 2, 3},
                            {0, 1, 2, 3},
                            {0, 1, 2, 3},
                            {0, 1, 2, 3},
                            {0, 1, 2, 3},
                            {0, 1, 2, 3},
                            {0, 1, 2, 3},
                            {0, 1, 2, 3}}};

struct ParseCase {
  const char* name;
  std::optional<std::string> remote;  // the "AdsSequence" value; nothing: key absent
  Groups groups;
  std::size_t entries;
  std::size_t parsed;  // leading entries that became numbers
};

Groups only(AdSequence first) {
  return {first, kZero, kZero, kZero, kZero, kZero, kZero, kZero};
}

std::string document(const std::optional<std::string>& remote) {
  // An absent key and an empty text are different cases: the first makes the loader use its
  // default, the second is parsed and yields zeros.
  if (!remote) return "{}";
  return nlohmann::json{{"AdsSequence", *remote}}.dump(-1, ' ', false,
                                                       nlohmann::json::error_handler_t::replace);
}

TEST(SequenceParse, FollowsTheRulesForEveryKindOfText) {
  // In "1,2,x,3" the text has four pieces but the parse ends at x, so the first group is 1 2 0 0
  // and the 3 is never used. With forty entries the first 32 fill the groups, and the other eight
  // are still split and converted.
  const ParseCase cases[] = {
      {"absent key uses the default", std::nullopt, kDefaultGroups, 32, 32},
      {"four entries", "3,3,3,3", only({3, 3, 3, 3}), 4, 4},
      {"forty entries", counting(40), kCounting, 40, 40},
      {"third entry not a number", "1,2,x,3", only({1, 2, 0, 0}), 4, 2},
      {"empty text", "", only(kZero), 1, 0},
      {"leading empty piece", ",1,2", only(kZero), 3, 0},
      {"trailing comma", "1,2,3,", only({1, 2, 3, 0}), 4, 3},
      {"signs and spaces", " +1 ,-2,\t3\t, 0", only({1, -2, 3, 0}), 4, 4},
      {"out of range", "1,2147483648,3", only({1, 0, 0, 0}), 3, 1},
      {"non-ASCII digit", "0,1,\xEF\xBC\x92,3", only({0, 1, 0, 0}), 4, 2},
      {"ten thousand entries",
       repeated("3", 10000),
       {{{3, 3, 3, 3},
         {3, 3, 3, 3},
         {3, 3, 3, 3},
         {3, 3, 3, 3},
         {3, 3, 3, 3},
         {3, 3, 3, 3},
         {3, 3, 3, 3},
         {3, 3, 3, 3}}},
       10000,
       10000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    AdWorld::Options options;
    options.remoteDocument = document(c.remote);
    AdWorld ads(options);
    AdsLoader& loader = ads.loader();
    EXPECT_EQ(groupsOf(loader), c.groups);
    // These stop the case on a wrong size, since the loops below index both lists up to c.entries.
    ASSERT_EQ(loader.splitstr.size(), c.entries);
    ASSERT_EQ(loader.intSequence.size(), c.entries);
    for (std::size_t i = 0; i < c.parsed; ++i)
      ASSERT_EQ(loader.intSequence[i], AdSequenceText::ParseEntry(loader.splitstr[i]));
    for (std::size_t i = c.parsed; i < c.entries; ++i)
      ASSERT_EQ(loader.intSequence[i], 0) << "entry " << i << " after the parse ended";
  }
}

TEST(SequenceParse, WritesOneConsoleLinePerSequence) {
  AdWorld ads;
  const auto& log = ads.world().log();
  EXPECT_TRUE(log.contains("MainMenuSequence: 0 1 2 3 "));
  EXPECT_TRUE(log.contains("GameOverNextSequence: 2 0 1 3 "));
  EXPECT_TRUE(log.contains("FreeCashSequence: 0 1 2 3 "));
  // A world without a remote document logs the default groups. The count shows that each of the
  // eight appears once and that no other line contains this text.
  EXPECT_EQ(log.count("Sequence: "), 8u);
}

}  // namespace
