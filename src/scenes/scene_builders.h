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
void BuildCarSelection(engine::World& world);
void BuildModeSelection(engine::World& world);
void BuildLevelSelection(engine::World& world);
void BuildCareerMode(engine::World& world);
void BuildStuntMode(engine::World& world);
void BuildCityMode(engine::World& world);
void BuildOpenWorldMode(engine::World& world);

// The ad handler (with its question panel) and the ads manager, which outlive scene loads. The
// splash builds them: it loads once per run, and only after the privacy notice was accepted, so
// no ad SDK starts, and no ad is shown or paid for, before the player agreed.
void BuildAdObjects(engine::World& world);

}  // namespace game::scenes
