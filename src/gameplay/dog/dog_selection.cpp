#include "gameplay/dog/dog_selection.h"

#include "engine/prefs.h"
#include "gameplay/modes/city_controller.h"
#include "platform/analytics/analytics.h"
#include "state/shown.h"

namespace game {

engine::StaticRef<DogSelection> DogSelection::instance;

namespace {
bool InRange(int index, const std::vector<engine::Ref<engine::GameObject>>& list) {
  return index >= 0 && index < static_cast<int>(list.size());
}
}  // namespace

void DogSelection::Start() {
  if (!instance) instance = this;
  // Hidden with the on-foot HUD until a dog comes out, when the choice binds it again.
  BindBallThrow();
}

void DogSelection::Next() {
  ++current;
  Refresh();
}

void DogSelection::Previous() {
  --current;
  Refresh();
}

// The buttons do not clamp `current`: the one that is hidden at an end keeps it in range.
void DogSelection::Refresh() {
  for (size_t i = 0; i < PetSelection.size(); ++i)
    SetShown(PetSelection[i], static_cast<int>(i) == current);
  SetShown(NextBtn, current < static_cast<int>(PetSelection.size()) - 1);
  SetShown(backBtn, current > 0);
}

engine::Ref<engine::GameObject> DogSelection::ShownDog() const {
  return InRange(current, PetPlayer) ? PetPlayer[static_cast<size_t>(current)]
                                     : engine::Ref<engine::GameObject>{};
}

// The dog on show comes out as a chosen one does, alone, and brings the driver and the job out.
void DogSelection::SelectDog() {
  for (const auto& dog : PetPlayer) SetShown(dog, false);
  Dogselectedplayer();
  SetShown(CharacterCamera, true);
  SetShown(CharacterCanvas, true);
  SetShown(Character, true);
  if (CityController) SetShown(CityController->Objective_Panel, true);
  engine::Prefs::Of(world()).SetInt(kDogChosenKey, 1);
  analytics::Analytics::Of(world()).LogEvent("ZR_SelectDogClicked");
}

void DogSelection::Dogselectedplayer() {
  SetShown(ShownDog(), true);
  SetShown(DogSelection_Objects, false);
  if (CityController) CityController->CharacterPet = ShownDog();
  BindBallThrow();
}

}  // namespace game
