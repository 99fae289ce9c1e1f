/*
 * Plays the start countdown as one coroutine, begun each time the object is shown. Sequence takes
 * the city's driving view away, steps through the shots and numbers with timed waits, then hands
 * control back and frees the truck. With the default waits that takes 0.2 + 3 × 1.9 + 1.0 = 6.9
 * scaled seconds. Without a city controller the shots still play.
 */
#include "gameplay/missions/count_down.h"

#include <initializer_list>

#include "engine/anim/tweens.h"
#include "engine/bind.h"
#include "engine/physics/rigidbody.h"
#include "gameplay/modes/city_controller.h"
#include "state/shown.h"
#include "state/sound_manager.h"

namespace game {

namespace {

void ShowAll(std::initializer_list<engine::Ref<engine::GameObject>> objects, bool shown) {
  for (const auto& object : objects) SetShown(object, shown);
}

// `play` is a SoundManager member function; without an instance the step is silent.
template <class Play>
void Sound(Play play) {
  if (SoundManager::instance) ((*SoundManager::instance).*play)();
}

}  // namespace

void CountDown::OnEnable() {
  StartCoroutine(Sequence());
}

engine::Routine CountDown::Sequence() {
  if (const engine::Ref<CityController> city = CityController::instance) {
    SetShown(city->Korv_Camera, false);
    SetShown(city->Korv_Canvas, false);
    city->IsPaused = true;
    city->ResetKorvInput();
  }
  co_await engine::WaitSeconds(kLeadInSeconds);

  ShowAll({Cam1, Text3}, true);
  NumberFade();
  Sound(&SoundManager::PlayThree);
  co_await engine::WaitSeconds(kNumberSeconds);

  // The next camera is shown before the last is hidden, so the shots overlap instead of leaving a
  // gap.
  SetShown(Cam2, true);
  ShowAll({Cam1, Text3}, false);
  SetShown(Text2, true);
  NumberFade();
  Sound(&SoundManager::PlayTwo);
  co_await engine::WaitSeconds(kNumberSeconds);

  SetShown(Cam3, true);
  ShowAll({Cam1, Cam2, Text3, Text2}, false);
  SetShown(Text1, true);
  NumberFade();
  Sound(&SoundManager::PlayOne);
  co_await engine::WaitSeconds(kNumberSeconds);

  SetShown(Cam4, true);
  ShowAll({Cam3, Cam2, Cam1, Text3, Text2, Text1}, false);
  SetShown(TextGo, true);
  Sound(&SoundManager::PlayGo);
  co_await engine::WaitSeconds(kGoSeconds);

  ShowAll({Cam4, Cam3, Cam2, Cam1, Text3, Text2, Text1, TextGo}, false);
  // Looked up again, since the controller may have gone during the waits.
  if (const engine::Ref<CityController> city = CityController::instance) {
    city->CountDownComplete();  // hides this object: the rest of this step still runs
    if (city->Korv_Player)
      if (auto body = city->Korv_Player->GetComponent<engine::Rigidbody>())
        body->set_isKinematic(false);
  }
  time().set_timeScale(1.0f);
}

void CountDown::NumberFade() {
  if (!Fade) return;
  const engine::Ref<engine::Image> fade = Fade;
  // Starts at 1.0 s and is full at 1.5 s; the second fade waits 0.4 s more, so at normal time
  // scale it clears from 1.9 s, just as the next shot begins.
  engine::Tweens::Fade(fade, 1.0f, 0.5f)
      .SetDelay(1.0f)
      .SetUpdate(true)
      .OnComplete(engine::Bind(*this, [fade] {
        if (fade) engine::Tweens::Fade(fade, 0.0f, 0.3f).SetDelay(0.4f).SetUpdate(true);
      }));
}

}  // namespace game
