#pragma once

#include <vector>

#include "engine/engine.h"
#include "engine/static.h"
#include "engine/ui/button.h"

namespace game {

class CityController;

// The dog-choice screen of the city. Its first visit, and the first after leaving the city by
// Home, shows it before anything else: the player pages through the dogs and takes one, which
// then stands by the driver as the city controller's `CharacterPet`. On later visits the dog on
// show at the scene's `current` comes out without the screen.
class DogSelection : public engine::Component {
 public:
  static constexpr const char* kDogChosenKey = "OnetimeDog";

  // The scene's choice screen: the first one that started.
  static engine::StaticRef<DogSelection> instance;

  engine::Ref<game::CityController> CityController;
  engine::Ref<engine::GameObject> NextBtn, backBtn;
  int current = 0;  // the dog on show; not stored
  engine::Ref<engine::Button> BallThrow;
  engine::Ref<engine::GameObject> DogSelection_Objects;  // the whole screen
  engine::Ref<engine::GameObject> CharacterCamera, CharacterCanvas, Character;
  std::vector<engine::Ref<engine::GameObject>> PetSelection;  // the dogs on the screen
  std::vector<engine::Ref<engine::GameObject>> PetPlayer;     // the same dogs in the world

  void Start() override;

  void Next();
  void Previous();
  void SelectDog();
  // The dog chosen before, brought out without the screen.
  void Dogselectedplayer();

 private:
  void Refresh();
  // The ball-throw button throws for the dog at `current` (dog_selection_ball.cpp).
  void BindBallThrow();
  // The world dog on show; missing when `current` names none.
  engine::Ref<engine::GameObject> ShownDog() const;
};

}  // namespace game
