#pragma once

#include <string>

// Event texts that the orchestrator and the analytics sender share word for word.
namespace AnalyticsText {
std::string MissionResult(int score, bool successful);
std::string ItemPurchase(const std::string& name, int price);
}  // namespace AnalyticsText
