/*
 * Start writes first-launch values, requests the app-open ad and empties the bar; Update then
 * fills it by scaled frame time, shows the ad once near the end and loads the main menu once the
 * bar is full. The flags oneTime and single keep those two steps from repeating on later frames.
 */
#include "menus/screens/splash.h"

#include <cmath>
#include <string>

#include "engine/audio/audio_listener.h"
#include "engine/device.h"
#include "engine/prefs.h"
#include "engine/world.h"
#include "platform/analytics/analytics.h"
#include "services/ad_handler.h"
#include "state/scene_name.h"

namespace game {

int SplashPercent(float fill) {
  const float p = fill * 100.0f;
  // nearbyint rounds in the current mode, which is to nearest with halves to even.
  return static_cast<int>(std::nearbyint(static_cast<double>(p)));
}

void Splash::Awake() {
  engine::Device::Of(world()).set_sleepTimeout(engine::SleepTimeout::NeverSleep);
}

void Splash::Start() {
  world().log().set_enabled(false);
  auto& prefs = engine::Prefs::Of(world());
  // FirstTime is only read here, so these values are written again at each Start that still finds
  // it 0.
  if (prefs.GetInt("FirstTime", 0) == 0) {
    prefs.SetInt("NOS", 2);
    engine::AudioListener::set_volume(1.0f);
    prefs.SetInt("SpinAvail", 1);
  }
  if (AdHandler::Instance) AdHandler::Instance->LoadAppOpen();
  bar_.Set(loadingslider, 0.0f);
  oneTime = false;
  single = false;
  analytics::Analytics::Of(world()).LogEvent("ZR_SplashScreenStarted");
}

void Splash::Update() {
  if (bar_.Get(loadingslider) < 1.0f) {
    // At 0.15 a second the bar takes about 6.7 seconds to fill and passes the ad threshold after
    // about 5.7.
    bar_.Set(loadingslider, bar_.Get(loadingslider) + time().deltaTime() * kFillPerSecond);
    const float fill = bar_.Get(loadingslider);
    if (loadingtext) loadingtext->set_text(std::to_string(SplashPercent(fill)) + "%");
    if (fill > kAppOpenAt && !oneTime) {
      if (AdHandler::Instance) AdHandler::Instance->showAppOpen_IfReady();
      // Set even when no handler exists: there is one attempt, not a retry each frame.
      oneTime = true;
    }
  } else if (!single) {
    world().LoadScene(SceneName::MainMenu);
    single = true;
  }
}

}  // namespace game
