/*
 * Decides whether a plugin event text is a payable reward by looking for the marker, splitting on
 * bars and testing the second field as a number.
 */
#include "ads/applovin_reward_text.h"

#include <charconv>
#include <cmath>
#include <system_error>
#include <vector>

namespace AppLovinRewardText {

namespace {

bool readsAsNumber(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  // from_chars accepts a minus sign but no leading plus, so the plus is removed first.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole field must be consumed, so "10x" fails; isfinite rejects "inf" and "nan", which
  // from_chars parses.
  return !text.empty() && error == std::errc() && end == text.data() + text.size() &&
         std::isfinite(value);
}

}  // namespace

bool IsApprovedReward(std::string_view ev) {
  if (ev.find(kRewardApproved) == std::string_view::npos) return false;
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  for (std::size_t bar = ev.find('|'); bar != std::string_view::npos; bar = ev.find('|', start)) {
    fields.push_back(ev.substr(start, bar - start));
    start = bar + 1;
  }
  // The text after the last bar is a field too: "REWARDAPPROVEDINFO|10|coins" gives three and
  // passes, "REWARDAPPROVEDINFO|10" gives two and fails.
  fields.push_back(ev.substr(start));
  return fields.size() >= 3 && readsAsNumber(fields[1]);
}

}  // namespace AppLovinRewardText
