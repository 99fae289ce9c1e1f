#pragma once

namespace engine {
class World;
}

namespace game::scenes {

// One builder per named scene; each is that scene's data.
void BuildPrivacy(engine::World& world);
void BuildSplash(engine::World& world);
void BuildFakeLoading(engine::World& world);
void BuildMainMenu(engine::World& world);

// The objects that outlive scene loads, built once per run by the first scene.
void BuildPersistentObjects(engine::World& world);

}  // namespace game::scenes
