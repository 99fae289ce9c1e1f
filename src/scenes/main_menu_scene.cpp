#include "engine/audio/audio_listener.h"
#include "engine/render/camera.h"
#include "menus/rewards/daily_rewards_interface.h"
#include "menus/rewards/update_coins.h"
#include "menus/screens/controls.h"
#include "menus/screens/main_menu_manager.h"
#include "menus/screens/profile_info.h"
#include "menus/screens/quality.h"
#include "menus/screens/top_bar.h"
#include "scenes/reward_screens.h"
#include "scenes/scene_builders.h"
#include "scenes/scene_kit.h"
#include "scenes/wheel_of_fortune.h"
#include "state/sound.h"
#include "state/ui_sounds.h"

namespace game::scenes {

namespace {

using engine::GameObject;
using engine::Ref;

const engine::Sprite kOptionSelected{"OptionSelected", {160.0f, 160.0f}};
const engine::Sprite kOptionUnselected{"OptionUnselected", {160.0f, 160.0f}};

// A button that chooses one option of a settings panel, with the option's image inside it.
Ref<engine::Image> Option(SceneKit& kit, Action choose, const std::string& image,
                          const std::string& label) {
  Ref<engine::Image> shown;
  kit.Button(std::move(choose), label, [&] { shown = kit.Image(image); });
  return shown;
}

void ProfileForm(SceneKit& kit, const Ref<MainMenuManager>& menu) {
  auto profile = kit.Add<ProfileInfo>();
  profile->Profile = kit.parent();
  kit.Text("Title", "ENTER YOUR NAME AND AGE");
  profile->nameInputField = kit.Field("nameInputField");
  profile->ageInputField = kit.Field("ageInputField");
  profile->SelectedName = kit.PlainText("SelectedName", "");
  auto save = kit.Button(HANDLER(profile, Save), "SAVE");
  // The first saved profile also opens the wheel of fortune, once.
  save->onClick.AddListener(engine::Bind(menu, &MainMenuManager::OneTimeSpine));
}

// The top of a panel of options: its title and the looks of a chosen and an unchosen option.
template <class Panel>
void OptionsHeader(SceneKit& kit, const Ref<Panel>& panel, const std::string& title) {
  panel->SelectedSprite = kOptionSelected;
  panel->UnSelectedSprite = kOptionUnselected;
  kit.Text("Title", title);
}

void SettingsPanel(SceneKit& kit) {
  kit.Text("Title", "SETTINGS");
  kit.Node<Controls>("Controls", [&](const Ref<Controls>& controls) {
    OptionsHeader(kit, controls, "CONTROLS");
    controls->ArrowImg = Option(kit, HANDLER(controls, ArrowSet), "ArrowImg", "ARROWS");
    controls->GyroImg = Option(kit, HANDLER(controls, GyroSet), "GyroImg", "TILT");
    controls->SteeringImg = Option(kit, HANDLER(controls, SteeringSet), "SteeringImg", "STEERING");
  });
  kit.Node<Quality>("Quality", [&](const Ref<Quality>& quality) {
    OptionsHeader(kit, quality, "QUALITY");
    quality->LowImg = Option(kit, HANDLER(quality, LowSet), "LowImg", "LOW");
    quality->MedImg = Option(kit, HANDLER(quality, MedSet), "MedImg", "MEDIUM");
    quality->HighImg = Option(kit, HANDLER(quality, HighSet), "HighImg", "HIGH");
  });
  // The volume sliders hand their values to the sound object; they start where its channels
  // start, at full volume.
  kit.Node<Sound>("Volume", [&](const Ref<Sound>& volume) {
    kit.Text("Title", "SOUND");
    volume->SoundV = kit.Slider("SoundV", 1.0f, engine::Bind(volume, &Sound::SetSoundVolume));
    volume->MusicV = kit.Slider("MusicV", 1.0f, engine::Bind(volume, &Sound::SetMusicVolume));
  });
  // The panel sounds as it appears, and its close button sounds like going back.
  auto sounds = kit.Add<UISounds>();
  auto close = kit.Button({"CloseBtn", ShowAndHide({}, {kit.parent()})}, "CLOSE");
  close->onClick.AddListener(engine::Bind(sounds, &UISounds::BackButtonSFX));
}

}  // namespace

void BuildMainMenu(engine::World& world) {
  SceneKit kit(world);
  auto menu = kit.Object<MainMenuManager>("MainMenuManager");
  menu->menuCamera = kit.Object("menuCamera");
  menu->menuCamera->AddComponent<engine::Camera>();
  menu->menuCamera->AddComponent<engine::AudioListener>();
  auto coins = kit.Object<UpdateCoins>("UpdateCoins");

  Ref<engine::Button> dailyBtn;
  menu->MainCanvas = kit.Node("MainCanvas", [&] {
    kit.Node<TopBar>("TopBar", [&](const Ref<TopBar>& bar) {
      bar->PlayerName = kit.PlainText("PlayerName", "");
    });
    kit.Node("CoinsBar", [&] {
      coins->coinsTexts.push_back(kit.Text("coinsText", "0"));
      CoinOffer(kit);
    });
    kit.Text("Title", "GARBAGE TRUCK DRIVER");
    auto sounds = kit.Add<UISounds>();
    sounds->IsAppearSFX = false;
    auto play = kit.Button(HANDLER(menu, PlayBtn), "PLAY");
    play->onClick.AddListener(engine::Bind(sounds, &UISounds::NextButtonSFX));
    auto settingsBtn = kit.Button("SettingsBtn", "SETTINGS");
    dailyBtn = kit.Button("DailyRewardBtn", "DAILY REWARD");
    auto videoCoinsBtn = kit.Button("VideoCoinsBtn", "FREE COINS");
    kit.Button(HANDLER(menu, PrivacyBtn), "PRIVACY POLICY");
    kit.Button(HANDLER(menu, MoreGames), "MORE GAMES");
    kit.Button(HANDLER(menu, ExitBtn), "EXIT");

    // The panels over the menu, each opened by its own button on it.
    auto settings = kit.Node("SettingsPanel", kHidden, [&] { SettingsPanel(kit); });
    settingsBtn->onClick.AddListener(ShowAndHide({settings}));
    settingsBtn->onClick.AddListener(engine::Bind(menu, &MainMenuManager::ShowInterstitial));
    auto videoCoins = VideoCoinsPanel(kit, coins);
    videoCoinsBtn->onClick.AddListener(ShowAndHide({videoCoins}));
    menu->Profile = kit.Node("Profile", kHidden, [&] { ProfileForm(kit, menu); });
  });
  // The window that opens is the one that survives scene loads: on later visits this scene's copy
  // has destroyed itself.
  menu->dailyReward = DailyRewardCarrier(kit);
  dailyBtn->onClick.AddListener([] { ShowDailyRewardWindow(true); });

  WheelOfFortune(kit, menu, coins);
}

}  // namespace game::scenes
