#include "gameplay/modes/career_controller.h"
#include "gameplay/world/dummy_car.h"
#include "state/shown.h"

namespace game {

namespace {

// The truck template a parked slot gives; other slots give their own number.
int TemplateForSlot(int slot) {
  switch (slot) {
    case 12:
      return 1;
    case 13:
      return 8;
    case 14:
      return 3;
    case 15:
      return 4;
    case 16:
      return 5;
    case 17:
      return 7;
    default:
      return slot;
  }
}

template <class T>
bool Holds(const std::vector<T>& list, int index) {
  return index >= 0 && static_cast<size_t>(index) < list.size();
}

}  // namespace

void CareerController::DummyCarDetect(int index, bool isEnter) {
  DummyCarIndex = index;
  SetShown(CarEnterBtn, isEnter);
}

void CareerController::CarEnter() {
  const int slot = DummyCarIndex;
  const int truck = TemplateForSlot(slot);
  // Without the parked truck or its template the driver stays on foot: hiding him first would
  // leave the player with neither.
  if (!Holds(DummyPlayers, slot) || !DummyPlayers[static_cast<size_t>(slot)] ||
      !Holds(Players, truck))
    return;
  SetShown(Character, false);
  SetShown(CharacterCanvas, false);
  SetShown(CharacterCamera, false);
  const engine::Ref<engine::GameObject> parked = DummyPlayers[static_cast<size_t>(slot)];
  // The earlier truck is left where it stands; only the field moves on.
  Korv_Player = world().Instantiate(Players[static_cast<size_t>(truck)],
                                    parked->transform().position(), engine::IdentityRotation());
  parked->SetActive(false);
  if (auto dummy = parked->GetComponent<DummyCar>()) {
    SetShown(dummy->Indicator, false);
    SetShown(dummy->Zone, false);
  }
  SetShown(Korv_Player, true);
  SetShown(Korv_Camera, true);
  SetShown(Korv_Canvas, true);
  ShowInterstitial();
}

void CareerController::ResetCharacter() {
  if (!Character) return;
  Character->SetActive(false);
  if (CharacterSpawnPos) {
    Character->transform().set_position(CharacterSpawnPos->transform().position());
    Character->transform().set_rotation(engine::IdentityRotation());
  }
  Character->SetActive(true);
}

}  // namespace game
