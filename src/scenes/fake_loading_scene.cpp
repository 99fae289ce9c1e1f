/*
 * Builds the loading scene: a FakeLoading object that gets its per-truck keys from the tables and
 * its progress bar from the canvas built after it.
 */
#include "menus/screens/fake_loading.h"
#include "scenes/scene_builders.h"
#include "scenes/scene_kit.h"
#include "scenes/tables/truck_records.h"

namespace game::scenes {

void BuildFakeLoading(engine::World& world) {
  SceneKit kit(world);
  auto loading = kit.Object<FakeLoading>("FakeLoading");
  loading->perTruckKeys = tables::LoadingScreenDeletedKeys();
  kit.Node("Canvas", [&] {
    kit.Node("LoadingPanel", [&] {
      kit.Text("Title", "LOADING...");
      loading->fillBar = kit.Image("fillBar", 0.0f);
    });
  });
}

}  // namespace game::scenes
