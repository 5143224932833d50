#pragma once

#include "engine/audio.h"
#include "engine/component.h"
#include "engine/ref.h"
#include "engine/scene_object.h"

// The interface's cues besides the click of every press: two falling notes for going back, the
// till's ring when coins or diamonds are spent and a rising chime when they are won. Spending
// and winning are read from the balances in the preference store, so every purchase and every
// payout is heard, whichever screen makes it. The cues are muted whenever `click` is, which
// is how the effect-sound setting reaches them.
class UiCues : public engine::Component {
 public:
  engine::Ref<engine::AudioSource> click;
  engine::Ref<engine::AudioSource> back;
  engine::Ref<engine::AudioSource> purchase;
  engine::Ref<engine::AudioSource> reward;

  // Bound to the buttons that go back or close a panel, in place of the click.
  void Back();

  void onStart() override;
  void onFrame() override;

 private:
  int coins_ = 0;
  int diamonds_ = 0;
};

namespace content {

// Puts the cues on a child "UiCues" of `parent`, following `click`'s mute.
UiCues& addUiCues(engine::SceneObject& parent, engine::AudioSource* click);

}  // namespace content
