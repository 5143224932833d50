// What one garage vehicle's meshes cost to make (each is made once per run, the first time the
// vehicle is placed) and to draw: its body with baked occlusion, its tyre and its rim. The
// counters give the triangles of the body and of all its wheels together.
#include <benchmark/benchmark.h>

#include "content/art/mesh_kit.h"
#include "content/art/vehicles/vehicle_model.h"
#include "content/art/vehicles/wheel_shapes.h"
#include "content/vehicles/vehicle_catalog.h"
#include "content/vehicles/vehicle_look.h"

namespace {

void BM_BuildVehicleModel(benchmark::State& state) {
  const content::VehicleSpec& sheet = content::vehicleSpecs().at(state.range(0));
  content::art::BodyShape shape = sheet.bodyShape;
  shape.shell = sheet.shellSize;
  const content::art::BodyLayout layout = content::bodyLayoutOf(sheet);
  std::size_t body = 0, wheels = 0;
  for (auto _ : state) {
    const content::art::VehicleModel model = content::art::buildBody(layout, shape);
    const content::art::MeshData tyre = content::art::tyre(content::art::tyreShapeOf(shape));
    const content::art::MeshData rim = content::art::rim(content::art::rimShapeOf(shape));
    body = model.triangleCount();
    wheels =
        static_cast<std::size_t>(2 * sheet.axles) * (tyre.triangleCount() + rim.triangleCount());
    benchmark::DoNotOptimize(body);
  }
  state.SetLabel(sheet.name);
  state.counters["body_triangles"] = static_cast<double>(body);
  state.counters["wheel_triangles"] = static_cast<double>(wheels);
}
BENCHMARK(BM_BuildVehicleModel)->DenseRange(0, 7)->Unit(benchmark::kMillisecond);

}  // namespace
BENCHMARK_MAIN();
