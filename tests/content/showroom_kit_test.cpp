#include <gtest/gtest.h>

#include "content/art/showroom/showroom_kit.h"
#include "tests/support/model_checks.h"

using namespace content::art;
using engine::Vec3;

namespace {

const ModelCase kModels[] = {
    {"tyre stack", [] { return tyreStack(4, 1); }, {0.8f, 1.1f, 0.8f}, {1.0f, 1.3f, 1.0f}, 2000},
    {"tool chest", [] { return toolChest(); }, {0.7f, 1.1f, 0.44f}, {0.9f, 1.3f, 0.6f}, 900},
    {"workbench", [] { return workbench(); }, {1.95f, 0.95f, 0.68f}, {2.1f, 1.1f, 0.8f}, 600},
    {"cone", [] { return trafficCone(); }, {0.35f, 0.68f, 0.35f}, {0.4f, 0.72f, 0.4f}, 300},
    {"pallet", [] { return palletOfCans(2); }, {1.15f, 0.55f, 1.05f}, {1.25f, 0.7f, 1.15f}, 1400},
    {"flagpole", [] { return flagpole(7); }, {1.8f, 7.0f, 0.2f}, {2.2f, 7.3f, 0.6f}, 400},
    {"floodlight",
     [] { return floodlight(6.5f).mast; },
     {1.4f, 6.5f, 0.4f},
     {1.6f, 7.0f, 0.8f},
     450},
    {"shelter",
     [] {
       return shelter({7, 3.4f, 4.5f});
     },
     {7, 3.3f, 4.5f},
     {7.3f, 3.6f, 4.8f},
     700},
};

}  // namespace

// Each piece of the yard's gear is its stated size, stands on the pad, is painted and stays
// cheap enough to draw beside a vehicle in the software renderer.
TEST(ShowroomKit, GearIsSizedStandsOnThePadAndIsCheap) {
  for (const ModelCase& model : kModels) {
    const MeshData mesh = model.make();
    expectSizedCheapAndPainted(model, mesh);
    EXPECT_NEAR(boundsOf(mesh).min.y, 0, 0.02f) << model.name << " stands on the pad";
  }
}

// The turntable's deck is level at its height and inside its striped rim, which reaches the
// ground; a floodlight's glass lies in front of its housing.
TEST(ShowroomKit, TurntableAndLampsFitTogether) {
  const Bounds deck = boundsOf(turntableDeck(4, 0.16f));
  EXPECT_NEAR(deck.min.y, 0.16f, 1e-4f);
  EXPECT_NEAR(deck.max.y, 0.16f, 1e-4f);
  const Bounds rim = boundsOf(turntableRim(4, 0.16f));
  EXPECT_NEAR(rim.min.y, 0, 1e-4f);
  EXPECT_GT(rim.size().x, deck.size().x);
  EXPECT_LT(rim.size().x, 8.3f);
  const Floodlight light = floodlight(6.5f);
  const Bounds glass = boundsOf(light.glass);
  EXPECT_GT(glass.min.y, 5.5f);
  EXPECT_GT(glass.max.z, boundsOf(light.mast).max.z - 0.1f);
}
