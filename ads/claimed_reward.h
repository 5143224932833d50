#pragma once

#include "engine/daily_rewards.h"

// What both reward listeners do with a claimed prize: show its unit and amount on the console,
// add the amount to the running total and make the store durable at once.
void RecordClaimedReward(const engine::DailyRewards::Reward& reward);
