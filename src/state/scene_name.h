#pragma once

#include <array>
#include <string>
#include <string_view>

namespace game {

// The name of a scene of the game, as it is registered and as it is loaded. Only the constants
// below exist (the constructor is private), so a load request names a scene of the game or does
// not build. It lives this low so that every layer that asks for a scene can name one.
class SceneName {
 public:
  // The consent gate, the scene the app opens first.
  static const SceneName Privacy;
  static const SceneName Splash;
  static const SceneName MainMenu;
  // Every screen change after the start-up passes through it (see ChangeScreen).
  static const SceneName FakeLoading;
  static const SceneName CarSelection;
  static const SceneName ModeSelection;
  static const SceneName LevelSelection;
  static const SceneName CareerMode;
  static const SceneName StuntMode;
  static const SceneName OpenWorldMode;
  static const SceneName CityMode;

  static const SceneName First;  // the scene the app opens first

  constexpr std::string_view view() const { return name_; }
  constexpr const char* c_str() const { return name_; }
  operator std::string() const { return name_; }  // NOLINT(google-explicit-constructor)
  constexpr bool operator==(const SceneName& other) const { return view() == other.view(); }
  constexpr bool operator==(std::string_view other) const { return view() == other; }

 private:
  constexpr explicit SceneName(const char* name) : name_(name) {}
  const char* name_;
};

inline constexpr SceneName SceneName::Privacy{"Privacy"};
inline constexpr SceneName SceneName::Splash{"Splash"};
inline constexpr SceneName SceneName::MainMenu{"MainMenu"};
inline constexpr SceneName SceneName::FakeLoading{"FakeLoading"};
inline constexpr SceneName SceneName::CarSelection{"CarSelection"};
inline constexpr SceneName SceneName::ModeSelection{"ModeSelection"};
inline constexpr SceneName SceneName::LevelSelection{"LevelSelection"};
inline constexpr SceneName SceneName::CareerMode{"CareerMode"};
inline constexpr SceneName SceneName::StuntMode{"StuntMode"};
inline constexpr SceneName SceneName::OpenWorldMode{"OpenWorldMode"};
inline constexpr SceneName SceneName::CityMode{"CityMode"};
inline constexpr SceneName SceneName::First = SceneName::Privacy;

// Every scene of the game; RegisterScenes builds each.
inline constexpr std::array<SceneName, 11> kAllScenes = {
    SceneName::Privacy,        SceneName::Splash,       SceneName::MainMenu,
    SceneName::FakeLoading,    SceneName::CarSelection, SceneName::ModeSelection,
    SceneName::LevelSelection, SceneName::CareerMode,   SceneName::StuntMode,
    SceneName::OpenWorldMode,  SceneName::CityMode};

}  // namespace game
