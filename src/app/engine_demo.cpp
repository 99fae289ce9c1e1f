// Runs the engine alone for a few seconds of game time: shows that the core stands while the
// game program is not built yet.
#include <iostream>

#include "engine/engine.h"

namespace {
class Spinner : public engine::Component {
 public:
  void Start() override { StartCoroutine(Announce()); }
  void Update() override { transform().Rotate({0.0f, 90.0f * time().deltaTime(), 0.0f}); }

 private:
  engine::Routine Announce() {
    for (int i = 1; i <= 3; ++i) {
      co_await engine::WaitSeconds(1.0);
      std::cout << "engine demo: " << i << " s, heading "
                << static_cast<int>(transform().eulerAngles().y) << " degrees\n";
    }
  }
};
}  // namespace

int main() {
  engine::World world;
  world.RegisterScene(
      "Demo", [](engine::World& w) { w.CreateGameObject("Spinner")->AddComponent<Spinner>(); });
  world.LoadScene("Demo");
  world.StepSeconds(3.5);
  std::cout << "engine demo: the game program is not built yet\n";
  return 0;
}
