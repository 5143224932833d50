#include <array>
#include <cstdint>  // tweeny's headers use fixed-width types without including this

#include <tweeny/easing.h>

#include "engine/tween.h"

namespace engine::Easing {

namespace {
using Curve = float (*)(float);

template <class E>
constexpr Curve curveOf(E) {
  return [](float t) { return E::template run<float>(t, 0.0f, 1.0f); };
}

using E = tweeny::easing;
// Index = the authored number; 0 repeats out-quad as the default.
constexpr std::array<Curve, kLast + 1> kCurves = {
    curveOf(E::quadraticOut),   curveOf(E::linear),           curveOf(E::sinusoidalIn),
    curveOf(E::sinusoidalOut),  curveOf(E::sinusoidalInOut),  curveOf(E::quadraticIn),
    curveOf(E::quadraticOut),   curveOf(E::quadraticInOut),   curveOf(E::cubicIn),
    curveOf(E::cubicOut),       curveOf(E::cubicInOut),       curveOf(E::quarticIn),
    curveOf(E::quarticOut),     curveOf(E::quarticInOut),     curveOf(E::quinticIn),
    curveOf(E::quinticOut),     curveOf(E::quinticInOut),     curveOf(E::exponentialIn),
    curveOf(E::exponentialOut), curveOf(E::exponentialInOut), curveOf(E::circularIn),
    curveOf(E::circularOut),    curveOf(E::circularInOut),    curveOf(E::elasticIn),
    curveOf(E::elasticOut),     curveOf(E::elasticInOut),     curveOf(E::backIn),
    curveOf(E::backOut),        curveOf(E::backInOut),        curveOf(E::bounceIn),
    curveOf(E::bounceOut),      curveOf(E::bounceInOut),
};
}  // namespace

float apply(int curve, float t) {
  // The exponential curves miss their ends by 2^-10; an animation must start and land exactly.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  const Curve f =
      curve >= 0 && curve <= kLast ? kCurves[static_cast<std::size_t>(curve)] : kCurves[kDefault];
  return f(t);
}

}  // namespace engine::Easing
