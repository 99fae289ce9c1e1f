#include "menus/screens/mode_selection.h"
#include "scenes/scene_builders.h"
#include "scenes/scene_kit.h"

namespace game::scenes {

void BuildModeSelection(engine::World& world) {
  SceneKit kit(world);
  auto modes = kit.Object<ModeSelection>("ModeSelection");
  kit.Node("Canvas", [&] {
    kit.Text("Title", "SELECT MODE");
    // The two highlights frame their buttons; stunt and city have none.
    kit.Button(HANDLER(modes, CareerModeSelect), "CAREER",
               [&] { modes->CareerHighlighter = kit.Node("CareerHighlighter"); });
    kit.Button(HANDLER(modes, StuntModeSelect), "STUNT");
    kit.Button(HANDLER(modes, OpenWorldModeSelect), "OPEN WORLD",
               [&] { modes->OpenWorldHighlighter = kit.Node("OpenWorldHighlighter"); });
    kit.Button(HANDLER(modes, CityModeSelect), "CITY");
    kit.Button(HANDLER(modes, BackBtn), "BACK");
    // The screen opens with the medium rectangle up; its close button brings the banner back.
    kit.Button(HANDLER(modes, HideBB), "CLOSE AD");
  });
}

}  // namespace game::scenes
