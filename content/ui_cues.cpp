/*
 * Detects spending and winning by comparing the stored balances with those of the previous frame,
 * then plays the matching source. Going back is the one cue triggered by a direct call.
 */
#include "content/ui_cues.h"

#include "content/menu_sounds.h"
#include "core/pref_keys.h"
#include "engine/preferences.h"

namespace {
engine::AudioSource& cueSource(engine::SceneObject& object,
                               const std::shared_ptr<engine::AudioClip>& clip) {
  auto& source = object.addComponent<engine::AudioSource>();
  source.clip = clip;
  source.spatialBlend = 0;
  return source;
}

void play(engine::Ref<engine::AudioSource>& source) {
  if (source && source->clip) source->play();
}
}  // namespace

// Starting from the stored balances keeps money the player already had from sounding like a win on
// the first frame.
void UiCues::onStart() {
  coins_ = engine::Preferences::getInt(PrefKeys::kCoins);
  diamonds_ = engine::Preferences::getInt(PrefKeys::kDiamond);
}

void UiCues::Back() {
  play(back);
}

void UiCues::onFrame() {
  // The mute is passed on before any cue of this frame starts; without a click source nothing is
  // muted.
  const bool muted = click && click->mute;
  for (engine::AudioSource* source : {back.get(), purchase.get(), reward.get()})
    if (source) source->mute = muted;
  const int coins = engine::Preferences::getInt(PrefKeys::kCoins);
  const int diamonds = engine::Preferences::getInt(PrefKeys::kDiamond);
  // The tests are independent: trading coins for diamonds within one frame plays both cues.
  if (coins < coins_ || diamonds < diamonds_) play(purchase);
  if (coins > coins_ || diamonds > diamonds_) play(reward);
  coins_ = coins;
  diamonds_ = diamonds;
}

namespace content {

UiCues& addUiCues(engine::SceneObject& parent, engine::AudioSource* click) {
  engine::SceneObject& object = parent.createChild("UiCues");
  auto& cues = object.addComponent<UiCues>();
  cues.click = click;
  cues.back = &cueSource(object, backClip());
  cues.purchase = &cueSource(object, purchaseClip());
  cues.reward = &cueSource(object, rewardClip());
  return cues;
}

}  // namespace content
