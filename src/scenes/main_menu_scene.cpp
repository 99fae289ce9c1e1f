#include "engine/audio/audio_listener.h"
#include "engine/render/camera.h"
#include "menus/rewards/update_coins.h"
#include "menus/screens/controls.h"
#include "menus/screens/main_menu_manager.h"
#include "menus/screens/profile_info.h"
#include "menus/screens/quality.h"
#include "menus/screens/top_bar.h"
#include "scenes/panel_wiring.h"
#include "scenes/scene_builders.h"
#include "scenes/ui_kit.h"
#include "state/sound.h"
#include "state/ui_sounds.h"

namespace game::scenes {

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Transform;

const engine::Sprite kOptionSelected{"OptionSelected", {160.0f, 160.0f}};
const engine::Sprite kOptionUnselected{"OptionUnselected", {160.0f, 160.0f}};

Ref<engine::InputField> AddField(engine::World& world, const std::string& name, Transform* parent) {
  auto go = Node(world, name, parent);
  go->AddComponent<engine::Image>();
  return go->AddComponent<engine::InputField>();
}

// A button that chooses one option of a settings panel, with the option's image inside it.
template <class Panel>
Ref<engine::Image> AddOption(engine::World& world, const Ref<Panel>& panel, void (Panel::*choose)(),
                             const std::string& button, const std::string& image,
                             const std::string& label) {
  auto b = AddButton(world, button, &panel->transform(), engine::Call(panel, choose), label);
  return AddImage(world, image, &b->transform());
}

void BuildProfileForm(engine::World& world, const Ref<GameObject>& form,
                      const Ref<MainMenuManager>& menu) {
  auto profile = form->AddComponent<ProfileInfo>();
  profile->Profile = form;
  AddText(world, "Title", &form->transform(), "ENTER YOUR NAME AND AGE");
  profile->nameInputField = AddField(world, "nameInputField", &form->transform());
  profile->ageInputField = AddField(world, "ageInputField", &form->transform());
  profile->SelectedName = AddText(world, "SelectedName", &form->transform(), "", false);
  auto save = AddButton(world, "Save", &form->transform(),
                        engine::Call(profile, &ProfileInfo::Save), "SAVE");
  // The first saved profile also opens the wheel of fortune, once.
  save->onClick.AddListener(engine::Call(menu, &MainMenuManager::OneTimeSpine));
}

void BuildSettings(engine::World& world, const Ref<GameObject>& settings) {
  AddText(world, "Title", &settings->transform(), "SETTINGS");

  auto controls = Node(world, "Controls", &settings->transform())->AddComponent<Controls>();
  controls->SelectedSprite = kOptionSelected;
  controls->UnSelectedSprite = kOptionUnselected;
  AddText(world, "Title", &controls->transform(), "CONTROLS");
  controls->ArrowImg =
      AddOption(world, controls, &Controls::ArrowSet, "ArrowSet", "ArrowImg", "ARROWS");
  controls->GyroImg = AddOption(world, controls, &Controls::GyroSet, "GyroSet", "GyroImg", "TILT");
  controls->SteeringImg =
      AddOption(world, controls, &Controls::SteeringSet, "SteeringSet", "SteeringImg", "STEERING");

  auto quality = Node(world, "Quality", &settings->transform())->AddComponent<Quality>();
  quality->SelectedSprite = kOptionSelected;
  quality->UnSelectedSprite = kOptionUnselected;
  AddText(world, "Title", &quality->transform(), "QUALITY");
  quality->LowImg = AddOption(world, quality, &Quality::LowSet, "LowSet", "LowImg", "LOW");
  quality->MedImg = AddOption(world, quality, &Quality::MedSet, "MedSet", "MedImg", "MEDIUM");
  quality->HighImg = AddOption(world, quality, &Quality::HighSet, "HighSet", "HighImg", "HIGH");

  // The volume sliders hand their values to the sound object; they start where its channels
  // start, at full volume.
  auto volume = Node(world, "Volume", &settings->transform())->AddComponent<Sound>();
  AddText(world, "Title", &volume->transform(), "SOUND");
  volume->SoundV = AddSlider(world, "SoundV", &volume->transform(), 1.0f);
  volume->SoundV->onValueChanged.AddListener(engine::Call(volume, &Sound::SetSoundVolume));
  volume->MusicV = AddSlider(world, "MusicV", &volume->transform(), 1.0f);
  volume->MusicV->onValueChanged.AddListener(engine::Call(volume, &Sound::SetMusicVolume));

  // The panel sounds as it appears, and its close button sounds like going back.
  auto sounds = settings->AddComponent<UISounds>();
  auto close =
      AddButton(world, "CloseBtn", &settings->transform(), ShowAndHide({}, {settings}), "CLOSE");
  close->onClick.AddListener(engine::Call(sounds, &UISounds::BackButtonSFX));
}

// A panel that a later screen fills: its title and the button that closes it.
Ref<GameObject> AddPanel(engine::World& world, const std::string& name, Transform* parent,
                         const std::string& title, const std::string& closeButton) {
  auto panel = Node(world, name, parent, /*active=*/false);
  AddText(world, "Title", &panel->transform(), title);
  AddButton(world, closeButton, &panel->transform(), ShowAndHide({}, {panel}), "CLOSE");
  return panel;
}

}  // namespace

void BuildMainMenu(engine::World& world) {
  auto menu = world.CreateGameObject("MainMenuManager")->AddComponent<MainMenuManager>();

  auto camera = world.CreateGameObject("menuCamera");
  camera->AddComponent<engine::Camera>();
  camera->AddComponent<engine::AudioListener>();
  menu->menuCamera = camera;

  auto canvas = Node(world, "MainCanvas");
  menu->MainCanvas = canvas;
  Transform* c = &canvas->transform();

  auto bar = Node(world, "TopBar", c)->AddComponent<TopBar>();
  bar->PlayerName = AddText(world, "PlayerName", &bar->transform(), "", false);

  auto coins = world.CreateGameObject("UpdateCoins")->AddComponent<UpdateCoins>();
  auto coinsBar = Node(world, "CoinsBar", c);
  coins->coinsTexts.push_back(AddText(world, "coinsText", &coinsBar->transform(), "0"));

  AddText(world, "Title", c, "GARBAGE TRUCK DRIVER");
  auto menuSounds = canvas->AddComponent<UISounds>();
  menuSounds->IsAppearSFX = false;
  auto play = AddButton(world, "PlayBtn", c, engine::Call(menu, &MainMenuManager::PlayBtn), "PLAY");
  play->onClick.AddListener(engine::Call(menuSounds, &UISounds::NextButtonSFX));
  auto settingsBtn = AddButton(world, "SettingsBtn", c, {}, "SETTINGS");
  auto dailyBtn = AddButton(world, "DailyRewardBtn", c, {}, "DAILY REWARD");
  auto videoCoinsBtn = AddButton(world, "VideoCoinsBtn", c, {}, "FREE COINS");
  AddButton(world, "PrivacyBtn", c, engine::Call(menu, &MainMenuManager::PrivacyBtn),
            "PRIVACY POLICY");
  AddButton(world, "MoreGames", c, engine::Call(menu, &MainMenuManager::MoreGames), "MORE GAMES");
  AddButton(world, "ExitBtn", c, engine::Call(menu, &MainMenuManager::ExitBtn), "EXIT");

  // The panels over the menu, each opened by its own button on it.
  auto settings = Node(world, "SettingsPanel", c, /*active=*/false);
  BuildSettings(world, settings);
  settingsBtn->onClick.AddListener(ShowAndHide({settings}));
  settingsBtn->onClick.AddListener(engine::Call(menu, &MainMenuManager::ShowInterstitial));

  auto videoCoins = AddPanel(world, "VideoCoinsPanel", c, "WATCH VIDEOS FOR COINS", "CloseBtn");
  videoCoinsBtn->onClick.AddListener(ShowAndHide({videoCoins}));

  auto profile = Node(world, "Profile", c, /*active=*/false);
  menu->Profile = profile;
  BuildProfileForm(world, profile, menu);

  auto daily = AddPanel(world, "dailyReward", nullptr, "DAILY REWARDS", "buttonCloseWindow");
  menu->dailyReward = daily;
  dailyBtn->onClick.AddListener(ShowAndHide({daily}));

  // The wheel of fortune: its panel and the wheel itself. Closing it brings the menu back.
  auto spin1 = Node(world, "Spin1", nullptr, /*active=*/false);
  auto spin2 = Node(world, "Spin2", nullptr, /*active=*/false);
  menu->Spin1 = spin1;
  menu->Spin2 = spin2;
  AddText(world, "Title", &spin1->transform(), "WHEEL OF FORTUNE");
  AddButton(world, "BackBtn", &spin1->transform(), ShowAndHide({canvas, camera}, {spin1, spin2}),
            "CLOSE");
}

}  // namespace game::scenes
