/*
 * Builds two analytics event texts by plain concatenation, with scores and prices as decimal
 * integers and the item name inserted unchanged.
 */
#include "ads/analytics_text.h"

namespace AnalyticsText {

std::string MissionResult(int score, bool successful) {
  return "MissionComplete_Score:" + std::to_string(score) +
         "Mission Status:" + (successful ? " Successfull" : " Failed");
}

std::string ItemPurchase(const std::string& name, int price) {
  return "ItemPurchased_Name:" + name + "_ItemPrice:" + std::to_string(price);
}

}  // namespace AnalyticsText
