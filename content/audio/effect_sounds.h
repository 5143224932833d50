#pragma once

#include <memory>

#include "engine/audio.h"

class CarAudioEffects;

// The vehicle's sounds besides its engine, made by our code once and kept in the data folder.
namespace content {

// A 2 s loop of short bright noise bursts: stones under a rolling tyre.
std::shared_ptr<engine::AudioClip> gravelClip();
// A 2 s loop of low, band-passed noise in wet blobs, with the odd sucking pop.
std::shared_ptr<engine::AudioClip> mudClip();
// A 2 s loop of bright splashes over a wash of spray.
std::shared_ptr<engine::AudioClip> waterClip();
// A 4 s loop of rushing air in slow gusts.
std::shared_ptr<engine::AudioClip> windClip();
// A short, deep knock: the suspension bottoming out on a landing.
std::shared_ptr<engine::AudioClip> thumpClip();

// Gives the vehicle its tyre, landing and wind sounds; a run nobody hears gets none.
void voiceEffects(CarAudioEffects& effects);

}  // namespace content
