/*
 * Works the settings sliders and the panel sound hooks as the interface would, by dragging,
 * clicking and activating, and reads the outcome from the sound rig's channels. No test hands the
 * rig to a panel: building it in the same world is enough for the hooks to reach it, and one test
 * leaves it out.
 */
#include <gtest/gtest.h>

#include "engine/bind.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "state/sound.h"
#include "state/sound_manager.h"
#include "state/ui_sounds.h"
#include "support/sound_rig.h"
#include "support/world_fixture.h"

using engine::Ref;
using game::Sound;
using game::SoundManager;
using game::UISounds;
using testing_support::SoundRig;

namespace {

class SoundPanels : public testing_support::WorldTest {
 protected:
  // The settings panel: two sliders whose change events call the panel's handlers.
  Ref<Sound> BuildSettings() {
    Ref<Sound> panel;
    Build([&](engine::World& w) {
      auto root = w.CreateGameObject("SettingsPanel");
      panel = root->AddComponent<Sound>();
      panel->SoundV =
          w.CreateGameObject("SoundV", &root->transform())->AddComponent<engine::Slider>();
      panel->MusicV =
          w.CreateGameObject("MusicV", &root->transform())->AddComponent<engine::Slider>();
      panel->SoundV->onValueChanged.AddListener(engine::Bind(panel, &Sound::SetSoundVolume));
      panel->MusicV->onValueChanged.AddListener(engine::Bind(panel, &Sound::SetMusicVolume));
    });
    return panel;
  }
  Ref<UISounds> BuildPanel(bool appear) {
    Ref<UISounds> hooks;
    Build([&](engine::World& w) {
      auto panel = w.CreateGameObject("ProfilePanel");
      // Switched off before the component is added, so nothing sounds during the build and
      // IsAppearSFX is set before the panel first appears.
      panel->SetActive(false);
      hooks = panel->AddComponent<UISounds>();
      hooks->IsAppearSFX = appear;
    });
    return hooks;
  }
  std::vector<std::string> Shots(const SoundRig& rig, const char* channel) const {
    std::vector<std::string> out;
    for (const auto& s : rig.channel(channel).playingOneShots()) out.push_back(s.clip.name());
    return out;
  }
};

TEST_F(SoundPanels, TheSlidersPassTheirValuesToTheSoundObject) {
  const SoundRig rig = SoundRig::Build(world);
  auto panel = BuildSettings();
  panel->SoundV->SetRange(0.0f, 1.0f);
  panel->SoundV->Drag(0.3f);
  panel->MusicV->Drag(0.7f);
  EXPECT_FLOAT_EQ(rig.channel("UISource").volume(), 0.3f);
  EXPECT_FLOAT_EQ(rig.channel("CollectionSource").volume(), 0.3f);
  EXPECT_FLOAT_EQ(rig.channel("CountDownSource").volume(), 0.7f);
  // Neither slider reaches this channel, so it keeps the volume it was built with.
  EXPECT_FLOAT_EQ(rig.channel("CompleteSource").volume(), 1.0f);
}

TEST_F(SoundPanels, WithoutASoundObjectTheHooksAreSilent) {
  auto panel = BuildSettings();
  auto hooks = BuildPanel(true);
  panel->MusicV->Drag(0.4f);
  // The panel was built with IsAppearSFX set, so showing it asks for the appear sound with no
  // sound object to play it.
  hooks->gameObject().SetActive(true);
  hooks->BackButtonSFX();
  hooks->GirlhSFX();
  EXPECT_FALSE(Logged("Exception"));
}

TEST_F(SoundPanels, APanelSoundsEachTimeItAppearsUnlessToldNot) {
  const SoundRig rig = SoundRig::Build(world);
  auto loud = BuildPanel(true);
  auto quiet = BuildPanel(false);
  quiet->gameObject().SetActive(true);
  // Checked before the loud panel appears, as both panels sound on the same channel.
  EXPECT_TRUE(Shots(rig, "UISource").empty());
  loud->gameObject().SetActive(true);
  loud->gameObject().SetActive(false);
  // No time passes between the two appearances, so the first shot is still listed beside the
  // second.
  loud->gameObject().SetActive(true);
  EXPECT_EQ(Shots(rig, "UISource"), (std::vector<std::string>{"PanelAppearSfx", "PanelAppearSfx"}));
}

TEST_F(SoundPanels, ButtonHooksPlayTheirClicks) {
  const SoundRig rig = SoundRig::Build(world);
  // The panel stays inactive throughout; its bound handlers must still run on a click.
  auto hooks = BuildPanel(false);
  const std::pair<void (UISounds::*)(), const char*> cases[] = {
      {&UISounds::BackButtonSFX, "ButtonBackClickSfx"},
      {&UISounds::NextButtonSFX, "ButtonNextClickSfx"},
      {&UISounds::UIPopupSFX, "UIPopup"},
      {&UISounds::UIWooshSFX, "UIWoosh"},
      {&UISounds::GirlhSFX, "GirlSound"},
  };
  for (const auto& [hook, clip] : cases) {
    rig.channel("UISource").Stop();
    // A new button for each row, since listeners added to a shared one would all fire on the next
    // click.
    auto button = world.CreateGameObject("Btn")->AddComponent<engine::Button>();
    button->onClick.AddListener(engine::Bind(hooks, hook));
    button->Click();
    EXPECT_EQ(Shots(rig, "UISource"), std::vector<std::string>{clip});
  }
}

}  // namespace
