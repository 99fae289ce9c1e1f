/*
 * Checks the profile form, the top bar and the settings panel, mostly on a main menu scene loaded
 * without the rest of the game. Input goes through the widgets, and results are read from the
 * preference store, the visible text and the option images. The stored number and the position of
 * its image are separate things, and for quality they differ. The volume test is the exception in
 * its setup: it runs the full start, because it needs the sound manager.
 */
#include <gtest/gtest.h>

#include "state/sound_manager.h"

#include <string>
#include <tuple>
#include <vector>

#include "engine/ui/widgets.h"
#include "menus/screens/controls.h"
#include "menus/screens/quality.h"
#include "menus/screens/top_bar.h"
#include "platform/vehicle/settings.h"
#include "state/save_data.h"
#include "support/game_fixture.h"
#include "support/ui_driver.h"

namespace {

using engine::FindShown;
using engine::Ref;
using game::SaveData;
using testing_support::ShownWidget;
using testing_support::Tap;
using testing_support::TextOf;
using testing_support::TypeInto;

// The main menu scene on its own, on a fresh store unless a test stored something first.
class ProfileAndSettings : public testing_support::GameTest {
 protected:
  void OpenMenu() {
    world.LoadScene("MainMenu");
    Frames(2);  // the load, then the starts
  }
  void OpenSettings() {
    ASSERT_TRUE(Tap(world, "SettingsBtn"));
    ASSERT_TRUE(FindShown(world, "SettingsPanel"));
  }
  // Which of a panel's option images shows the selected look; -1 when not exactly one.
  int Selected(const std::vector<std::string>& images) {
    int selected = -1;
    for (size_t i = 0; i < images.size(); ++i) {
      const auto image = ShownWidget<engine::Image>(world, images[i]);
      if (!image) return -1;
      if (image->sprite.name == "OptionSelected") {
        if (selected != -1) return -1;
        selected = static_cast<int>(i);
      } else if (image->sprite.name != "OptionUnselected") {
        return -1;
      }
    }
    return selected;
  }
  // The order matters, since Selected returns a position in these lists. For controls the position
  // equals the stored value; for quality a stored 0 is MedImg at position 1 and a stored 1 is
  // LowImg at position 0.
  const std::vector<std::string> controlImages{"ArrowImg", "GyroImg", "SteeringImg"};
  const std::vector<std::string> qualityImages{"LowImg", "MedImg", "HighImg"};
};

TEST_F(ProfileAndSettings, SaveStoresTheNameAsTypedOrPlayerWhenEmptyAndShowsItInTheTopBar) {
  struct Case {
    std::string name, age, stored;
  };
  // Just the empty name is replaced. Spaces count as a name, and the age is kept as text, so
  // "twelve" is stored unchanged.
  const Case cases[] = {
      {"", "", "Player"},
      {"   ", "12", "   "},
      {"Ann", "twelve", "Ann"},
      {"<color=red>Ann</color> <b>", "<i>9</i>", "<color=red>Ann</color> <b>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("name \"" + c.name + "\"");
    // Clears the profile saved by the previous case, which would otherwise keep the form from
    // opening.
    prefs().DeleteAll();
    OpenMenu();
    ASSERT_TRUE(FindShown(world, "Profile"));
    EXPECT_EQ(TextOf(world, "PlayerName"), "");
    ASSERT_TRUE(TypeInto(world, "nameInputField", c.name));
    ASSERT_TRUE(TypeInto(world, "ageInputField", c.age));
    // SelectedName is read after a frame has passed since the typing.
    Frames(1);
    EXPECT_EQ(TextOf(world, "SelectedName"), c.name);
    ASSERT_TRUE(Tap(world, "Save"));
    EXPECT_EQ(SaveData::PlayerName.Get(), c.stored);
    EXPECT_EQ(SaveData::PlayerAge.Get(), c.age);
    EXPECT_EQ(SaveData::Profile.Get(), 1);
    auto& form = *world.FindIncludingInactive("Profile");
    EXPECT_FALSE(form.activeSelf());
    // The default goes to the store and not into the field: for an empty name the store holds
    // "Player" while the field stays empty.
    EXPECT_EQ(
        world.FindIncludingInactive("nameInputField")->GetComponent<engine::InputField>()->text(),
        c.name);
    // Saving opened the wheel, so it is closed to get back to the menu before the top bar is read.
    ASSERT_TRUE(Tap(world, "Spin1/BackBtn"));
    EXPECT_EQ(TextOf(world, "PlayerName"), c.stored);
  }
}

// A name is the player's own text: whatever the scene set on the bar's text, markup in the name
// is shown as the characters typed.
TEST_F(ProfileAndSettings, TopBarShowsTheStoredNameAsTypedAndKeepsTheFirstBarOfAScene) {
  SaveData::PlayerName = "<b>Bo</b>";
  Ref<game::TopBar> first, second;
  Build([&](engine::World& w) {
    for (auto* bar : {&first, &second}) {
      *bar = w.CreateGameObject("TopBar")->AddComponent<game::TopBar>();
      (*bar)->PlayerName =
          w.CreateGameObject("PlayerName", &(*bar)->transform())->AddComponent<engine::Text>();
    }
  });
  Frames(1);
  EXPECT_EQ(first->PlayerName->visibleText(), "<b>Bo</b>");
  // The second bar of the same scene does not take over the instance.
  EXPECT_EQ(game::TopBar::instance, first);
  world.Destroy(Ref<engine::GameObject>(&first->gameObject()));
  Frames(1);
  // Destroying the first bar clears the instance and does not promote the second, which still
  // exists. The next scene's bar can then claim it.
  EXPECT_FALSE(game::TopBar::instance);
  OpenMenu();
  EXPECT_EQ(game::TopBar::instance, world.FindObjectOfType<game::TopBar>());
}

TEST_F(ProfileAndSettings, EachPanelShowsTheStoredChoiceWhenOpenedAndAnyOtherValueAsTheDefault) {
  struct Case {
    int stored, control, quality;  // which image shows selected
  };
  // The values 5 and -1 lie outside the options and fall back to the same images as 0, arrows and
  // medium.
  const Case cases[] = {{0, 0, 1}, {1, 1, 0}, {2, 2, 2}, {5, 0, 1}, {-1, 0, 1}};
  OpenMenu();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    // Both values are stored before the panel opens, because what is tested is the reading done on
    // opening.
    SaveData::Control = c.stored;
    SaveData::Quality = c.stored;
    OpenSettings();
    EXPECT_EQ(Selected(controlImages), c.control);
    EXPECT_EQ(Selected(qualityImages), c.quality);
    ASSERT_TRUE(Tap(world, "SettingsPanel/CloseBtn"));
  }
}

TEST_F(ProfileAndSettings, ChoosingAnOptionStoresItAndMarksItAtOnce) {
  OpenMenu();
  OpenSettings();
  // The order moves the selection with each tap: it starts at the arrows on a fresh store and
  // returns to them last.
  const std::vector<std::pair<const char*, int>> controls = {
      {"GyroSet", 1}, {"SteeringSet", 2}, {"ArrowSet", 0}};
  for (const auto& [button, value] : controls) {
    ASSERT_TRUE(Tap(world, button));
    EXPECT_EQ(SaveData::Control.Get(), value) << button;
    EXPECT_EQ(vehicle::Settings::controlScheme(), static_cast<vehicle::ControlScheme>(value));
    EXPECT_EQ(Selected(controlImages), value) << button;
  }
  // Leaves the controls on a value other than the default, so a quality button that reset them
  // would be noticed.
  ASSERT_TRUE(Tap(world, "SteeringSet"));
  // Quality is only stored and shown: nothing else in the store or the driving controls changes.
  const std::vector<std::tuple<const char*, int, int>> qualities = {
      {"HighSet", 2, 2}, {"LowSet", 1, 0}, {"MedSet", 0, 1}};
  for (const auto& [button, value, image] : qualities) {
    auto before = prefs().values();
    ASSERT_TRUE(Tap(world, button));
    auto after = prefs().values();
    EXPECT_EQ(SaveData::Quality.Get(), value) << button;
    EXPECT_EQ(Selected(qualityImages), image) << button;
    // The one key that may change is removed from both copies, and the rest must be equal.
    before.erase("Quality");
    after.erase("Quality");
    EXPECT_EQ(before, after) << button;
    EXPECT_EQ(vehicle::Settings::controlScheme(), vehicle::ControlScheme::SteeringWheel);
  }
}

}  // namespace

namespace {

TEST_F(ProfileAndSettings, TheVolumeSlidersSetTheSoundChannels) {
  SaveData::Privacy = 1;
  StartGame();
  ASSERT_TRUE(RunUntilScene("MainMenu", 10.0));
  OpenSettings();
  // The two sliders get different values, so crossed channels would show up: music ends at 0.25
  // and interface sounds at 0.5.
  ASSERT_TRUE(testing_support::SlideTo(world, "MusicV", 0.25f));
  ASSERT_TRUE(testing_support::SlideTo(world, "SoundV", 0.5f));
  auto& sound = *game::SoundManager::instance;
  EXPECT_FLOAT_EQ(sound.MainMenuSource->volume(), 0.25f);
  EXPECT_FLOAT_EQ(sound.UISource->volume(), 0.5f);
}

}  // namespace
