/*
 * Builds a Sounds object holding two audio sources, a click that waits to be triggered and a
 * looping track that starts by itself, both with a spatialBlend of 0. The returned pointers reach
 * the HUD through wireLevelHud.
 */
#include "content/hud/level_hud.h"

#include "content/hud/hud_sounds.h"
#include "content/menu_sounds.h"
#include "content/ui_cues.h"

namespace content {

HudSounds addHudSounds(engine::SceneObject& parent) {
  HudSounds s;
  engine::SceneObject& sounds = parent.createChild("Sounds");
  s.click = &sounds.createChild("ClickSound").addComponent<engine::AudioSource>();
  s.click->clip = clickClip();
  s.click->spatialBlend = 0;
  addUiCues(sounds, s.click);
  s.music = &sounds.createChild("MenuMusic").addComponent<engine::AudioSource>();
  s.music->clip = levelMusicClip();
  s.music->loop = true;
  s.music->playOnStart = true;
  s.music->volume = 0.35f;
  s.music->spatialBlend = 0;
  return s;
}

}  // namespace content
