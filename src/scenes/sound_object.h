/*
 * Builds the sound manager with its channels and clips, and returns handles to them. Build creates
 * the manager first, because the channel and clip tables hold the addresses of its fields; it then
 * walks both tables, writing each new source or clip through its pointer. The channels are also
 * kept by name, so that a caller can look one up without knowing the manager's field.
 */
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/world.h"
#include "scenes/scene_kit.h"
#include "state/sound_manager.h"

namespace game::scenes {

// The persistent sound object as the first scene builds it: eight channel objects under
// "SoundManager" and a clip in every clip field, each clip named after its field. Music clips
// are long, effects short (the applause a few seconds).
struct SoundObject {
  engine::Ref<game::SoundManager> manager;
  std::map<std::string, engine::Ref<engine::AudioSource>> channels;

  // The name must be one of those in Build's channel table; an unknown one makes at() throw
  // std::out_of_range.
  engine::AudioSource& channel(const std::string& name) const { return *channels.at(name); }

  static SoundObject Build(engine::World& world) {
    SoundObject rig;
    engine::World::BuildScope scope(world);
    SceneKit kit(world);
    auto sm = kit.Object<game::SoundManager>("SoundManager");
    rig.manager = sm;
    // Each row pairs an object name with the manager field to fill, so one loop can create the
    // object, set the field and record the channel. A new channel needs a row here.
    const std::vector<std::pair<const char*, engine::Ref<engine::AudioSource>*>> channels = {
        {"MainMenuSource", &sm->MainMenuSource},
        {"GameplaySource", &sm->GameplaySource},
        {"OpenWorldSource", &sm->OpenWorldSource},
        {"UISource", &sm->UISource},
        {"CountDownSource", &sm->CountDownSource},
        {"CollectionSource", &sm->CollectionSource},
        {"CompleteFailSource", &sm->CompleteFailSource},
        {"CompleteSource", &sm->CompleteSource},
    };
    kit.Under(sm, [&] {
      for (const auto& [name, field] : channels) {
        auto source = kit.Object<engine::AudioSource>(name);
        // Keeps a channel silent until something plays it.
        source->playOnAwake = false;
        *field = source;
        rig.channels[name] = source;
      }
    });
    for (const auto& [name, field] : Clips(*sm)) {
      const std::string n = name;
      // Any name containing "BG" counts as music, wherever the letters stand: "MainMenuBG" and
      // "BG2" get 120 seconds, "CrowdApplauseSfx" 5, and the rest, such as "GoSfx", 1. An effect
      // with "BG" in its name would become a long clip.
      const float length =
          n == "CrowdApplauseSfx" ? 5.0f : (n.rfind("BG") != n.npos ? 120.0f : 1.0f);
      *field = engine::AudioClip::Create(name, length);
    }
    return rig;
  }

  // Every clip field of the sound object with its name.
  static std::vector<std::pair<const char*, engine::AudioClip*>> Clips(game::SoundManager& s) {
    // The pointers lead into the manager passed in, so the list must not outlive it. A clip field
    // without a row here is not filled by Build.
    return {{"MainMenuBG", &s.MainMenuBG},
            {"BG1", &s.BG1},
            {"BG2", &s.BG2},
            {"BG3", &s.BG3},
            {"ButtonNextClickSfx", &s.ButtonNextClickSfx},
            {"ButtonBackClickSfx", &s.ButtonBackClickSfx},
            {"ThreeSfx", &s.ThreeSfx},
            {"TwoSfx", &s.TwoSfx},
            {"OneSfx", &s.OneSfx},
            {"GoSfx", &s.GoSfx},
            {"CompleteSfx", &s.CompleteSfx},
            {"FailSfx", &s.FailSfx},
            {"PartyPopperSfx", &s.PartyPopperSfx},
            {"CrowdApplauseSfx", &s.CrowdApplauseSfx},
            {"CoinCollectSfx", &s.CoinCollectSfx},
            {"CheckPointCollectSfx", &s.CheckPointCollectSfx},
            {"FootbalHitSfx", &s.FootbalHitSfx},
            {"CamCaptureSfx", &s.CamCaptureSfx},
            {"FuelSfx", &s.FuelSfx},
            {"GarbageSfx", &s.GarbageSfx},
            {"DustbinSfx", &s.DustbinSfx},
            {"AmazingSfx", &s.AmazingSfx},
            {"Amazing1Sfx", &s.Amazing1Sfx},
            {"ImpressiveSfx", &s.ImpressiveSfx},
            {"GreatSfx", &s.GreatSfx},
            {"CrazySfx", &s.CrazySfx},
            {"WowSfx", &s.WowSfx},
            {"PanelAppearSfx", &s.PanelAppearSfx},
            {"UIPopup", &s.UIPopup},
            {"UIWoosh", &s.UIWoosh},
            {"GirlSound", &s.GirlSound}};
  }
};

}  // namespace game::scenes
