/*
 * Points both references at the one particle system on this object.
 */
#include "gameplay/excuast.h"

void excuast::onStart() {
  exhaust = object().component<engine::ParticleSystem>();
  emissionModule = exhaust;
}
