/*
 * Checks the level strip shared by the career and stunt modes: which levels progress opens, where
 * the strip scrolls, what choosing a level stores and where the exits lead. Each test writes
 * progress and the current level to the saved data, opens the screen in a mode, then reads button
 * sprites, lock flags and the scroll position. Mode 0 uses the career keys and mode 2 the stunt
 * keys, while another mode leaves the strip untouched.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/widgets.h"
#include "menus/screens/level_selection.h"
#include "menus/screens/selection_fixture.h"
#include "state/game_manager.h"
#include "state/save_data.h"
#include "state/sound_manager.h"

namespace {

using game::GameManager;
using game::LevelSelection;
using game::SaveData;

// Valid level indexes run from 0 to 19, so kLevels itself is the first one past the end.
constexpr int kLevels = 20;
// Differs from every position the screen scrolls to, so finding it unchanged means that no
// scrolling took place.
const engine::Vector2 kSceneScroll{-100.0f, 0.0f};

class LevelSelectionTest : public testing_support::SelectionTest {
 protected:
  // The mode is saved before the screen opens because the screen picks its keys as it starts.
  // Progress and the current level must likewise be set before this call.
  void Visit(int mode) {
    SaveData::CurrentMode = mode;
    Open([this](engine::World& w) {
      screen = w.CreateGameObject("LevelSelection")->AddComponent<LevelSelection>();
      screen->LockedSprite = {"Locked"};
      screen->UnLockedSprite = {"Open"};
      screen->HighlightSprite = {"Highlight"};
      auto strip = w.CreateGameObject("rectLevels");
      screen->rectLevels = strip->AddComponent<engine::RectTransform>();
      screen->rectLevels->anchoredPosition = kSceneScroll;
      for (int i = 0; i < kLevels; ++i) {
        auto b = w.CreateGameObject("LevelSelect" + std::to_string(i), &strip->transform());
        // A sprite name the screen does not use itself, so a button it never touched shows up as ?
        // in Strip.
        b->AddComponent<engine::Image>()->sprite = {"AsDesigned"};
        screen->LevelButtons.push_back(b->AddComponent<game::LevelButton>());
      }
      screen->PlayBtn = w.CreateGameObject("PlayBtn", nullptr)->AddComponent<engine::Button>();
      // Play starts hidden, so seeing it later means a level was chosen.
      screen->PlayBtn->gameObject().SetActive(false);
    });
  }
  std::string Sprite(int level) const {
    return screen->LevelButtons[level]->GetComponent<engine::Image>()->sprite.name;
  }
  // The strip as sprites: L locked, o open, H highlighted, ? untouched.
  std::string Strip() const {
    // One character for each level, lowest first: "oHL..." reads as level 0 open, level 1
    // highlighted and level 2 locked.
    std::string s;
    for (int i = 0; i < kLevels; ++i) {
      const std::string sprite = Sprite(i);
      s += sprite == "Locked" ? 'L' : sprite == "Open" ? 'o' : sprite == "Highlight" ? 'H' : '?';
    }
    return s;
  }
  int OpenLevels() const {
    int n = 0;
    // Counts the lock flags and not the sprites, because a highlighted button may be open or
    // locked.
    for (const auto& b : screen->LevelButtons) n += !b->isLocked;
    return n;
  }
  engine::Vector2 Scroll() const { return screen->rectLevels->anchoredPosition; }
  bool PlayShown() const { return screen->PlayBtn->gameObject().activeSelf(); }

  engine::Ref<LevelSelection> screen;
};

TEST_F(LevelSelectionTest, ProgressOpensItsLevelsAndScrollsTheStripIntoView) {
  struct Case {
    int progress;
    int open;
    engine::Vector2 scroll;
  };
  // Progress p opens p + 1 levels, held between 0 and 20: 5 gives 6, 20 would give 21 but stops at
  // 20, and -3 gives none. The strip moves in bands of 6 to 10, 11 to 15 and 16 to 20; outside
  // them, as with 5 or 25, it stays where the scene put it.
  const Case cases[] = {
      {0, 1, kSceneScroll},        {5, 6, kSceneScroll},
      {6, 7, {-1604.0f, 0.0f}},    {10, 11, {-1604.0f, 0.0f}},
      {11, 12, {-3383.0f, 0.0f}},  {15, 16, {-3383.0f, 0.0f}},
      {16, 17, {-5055.0f, 0.0f}},  {20, kLevels, {-5055.0f, 0.0f}},
      {25, kLevels, kSceneScroll}, {-3, 0, kSceneScroll},
  };
  for (int mode : {0, 2}) {
    for (const Case& c : cases) {
      SCOPED_TRACE("mode " + std::to_string(mode) + " progress " + std::to_string(c.progress));
      // Only the visited mode gets the progress and the other is set to 0, so reading the wrong
      // key would open a single level.
      SaveData::CompletedLevel = mode == 0 ? c.progress : 0;
      SaveData::CompletedLevelStunt = mode == 2 ? c.progress : 0;
      SaveData::CurrentLevel = SaveData::CurrentLevelStunt = 0;
      Visit(mode);
      EXPECT_EQ(OpenLevels(), c.open);
      EXPECT_EQ(Scroll(), c.scroll);
      EXPECT_FALSE(PlayShown());
    }
  }
  EXPECT_TRUE(EventLogged("ZR_Career_LevelSelectionStarted"));
  EXPECT_TRUE(EventLogged("ZR_Stunt_LevelSelectionStarted"));
  EXPECT_TRUE(BannerShown());
  EXPECT_TRUE(game::SoundManager::instance->MainMenuSource->isPlaying());
}

TEST_F(LevelSelectionTest, ALockedCurrentLevelIsHighlightedButCannotBeChosen) {
  // Progress 2 opens levels 0 to 2. The current level 4 lies beyond them, so it carries the
  // highlight while still locked.
  SaveData::CompletedLevel = 2;
  SaveData::CurrentLevel = 4;
  Visit(0);
  EXPECT_EQ(Strip(), "oooLHLLLLLLLLLLLLLLL");
  // Both calls aim at locked levels, one highlighted and one not, and neither may change the
  // strip, the stored level or the Play button.
  screen->LevelSelect(4);
  screen->LevelSelect(3);
  EXPECT_EQ(Strip(), "oooLHLLLLLLLLLLLLLLL");
  EXPECT_FALSE(PlayShown());
  EXPECT_EQ(SaveData::CurrentLevel.Get(), 4);

  // Choosing refreshes the open buttons only: the locked one keeps its highlight.
  screen->LevelSelect(1);
  EXPECT_EQ(Strip(), "oHoLHLLLLLLLLLLLLLLL");
  EXPECT_EQ(SaveData::CurrentLevel.Get(), 1);
  EXPECT_TRUE(PlayShown());
  // Indexes beyond the strip choose nothing.
  screen->LevelSelect(kLevels);
  screen->LevelSelect(-1);
  EXPECT_EQ(SaveData::CurrentLevel.Get(), 1);
}

TEST_F(LevelSelectionTest, StuntProgressAndChoiceUseTheirOwnKeys) {
  // The career values are set far from the stunt ones: mixing up the keys would show ten open
  // levels with the highlight on level 9.
  SaveData::CompletedLevel = 9;
  SaveData::CurrentLevel = 9;
  SaveData::CompletedLevelStunt = 1;
  SaveData::CurrentLevelStunt = 1;
  Visit(2);
  EXPECT_EQ(Strip(), "oHLLLLLLLLLLLLLLLLLL");
  screen->LevelSelect(0);
  EXPECT_EQ(SaveData::CurrentLevelStunt.Get(), 0);
  EXPECT_EQ(SaveData::CurrentLevel.Get(), 9);
}

TEST_F(LevelSelectionTest, PlayAndBackLeaveThroughTheLoadingScreenWithTheFlagAsItWas) {
  // Holds the handler as a member function pointer, so one loop covers both exits in both modes.
  struct Case {
    int mode;
    void (LevelSelection::*handler)();
    const char* target;
  };
  const Case cases[] = {{0, &LevelSelection::Play, "CareerMode"},
                        {2, &LevelSelection::Play, "StuntMode"},
                        {0, &LevelSelection::BackBtn, "ModeSelection"},
                        {2, &LevelSelection::BackBtn, "ModeSelection"}};
  for (const Case& c : cases) {
    // Both starting values are tried, since a handler that always set the flag one way would pass
    // with just one of them.
    for (bool isBack : {false, true}) {
      Visit(c.mode);
      GameManager::_IsBack = isBack;
      (*screen.*c.handler)();
      EXPECT_EQ(SaveData::FakeLoading.Get(), c.target);
      EXPECT_EQ(GameManager::_IsBack, isBack);
      EXPECT_FALSE(game::SoundManager::instance->MainMenuSource->isPlaying());
      Frames(1);
      EXPECT_EQ(world.activeSceneName(), "FakeLoading");
    }
  }
}

TEST_F(LevelSelectionTest, InAnotherModeTheScreenDoesNothingButPlayStillLeaves) {
  SaveData::CompletedLevel = 3;
  // Set in advance so the check after Play can tell that this mode writes no target of its own.
  SaveData::FakeLoading = "ModeSelection";
  Visit(3);
  EXPECT_EQ(Strip(), "????????????????????");
  EXPECT_EQ(Scroll(), kSceneScroll);
  EXPECT_FALSE(EventLogged("ZR_Career_LevelSelectionStarted"));
  // Progress 3 would open level 0 in career mode, but here the choice is ignored and Play stays
  // hidden.
  screen->LevelSelect(0);
  EXPECT_FALSE(PlayShown());
  screen->Play();
  EXPECT_EQ(SaveData::FakeLoading.Get(), "ModeSelection");
  Frames(1);
  EXPECT_EQ(world.activeSceneName(), "FakeLoading");
}

}  // namespace
