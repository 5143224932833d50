/*
 * Moves a platform between two heights with a coroutine that advances one step per frame; Lifting
 * refuses new requests during a move, and IsUp decides which direction is accepted next.
 */
#include "gameplay/lift.h"

void Lift::onStart() {
  DownPosition = transform().position();
  UpPosition = DownPosition + engine::Vec3(0, LiftHeight, 0);
}

void Lift::LiftUp() {
  if (Lifting || IsUp) return;
  startTask(Move(DownPosition, UpPosition));
  // Flips as the move is requested, not on arrival.
  IsUp = true;
}

void Lift::LiftDown() {
  if (Lifting || !IsUp) return;
  startTask(Move(UpPosition, DownPosition));
  IsUp = false;
}

engine::Task Lift::Move(engine::Vec3 from, engine::Vec3 to) {
  Lifting = true;
  float f = 0.0f;
  while (true) {
    transform().setPosition(engine::lerp(from, to, f));
    co_await engine::nextFrame();
    f += 0.01f;
    if (f >= 1.0f) {
      Lifting = false;
      co_return;
    }
  }
}
