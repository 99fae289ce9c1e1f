/*
 * Brings a level up in timed steps and then runs its clock. Start launches a coroutine that shows
 * the objective, spawns the truck, applies the controls and finally lifts the loading cover, with
 * a real-time pause between steps. The steps read the level and truck numbers through LevelEntry
 * and TruckEntry, which turn the stored numbers into indices the scene's tables can take. The
 * order matters: the stored level is brought into range before the first lookup, and the HUD gets
 * its truck only after the spawn.
 */
#include "gameplay/modes/career_controller.h"
#include "state/shown.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/format.h"
#include "gameplay/modes/level_kind.h"
#include "gameplay/modes/mode_controls.h"
#include "platform/analytics/analytics.h"
#include "services/ads_calling.h"
#include "state/save_data.h"
#include "state/sound_manager.h"

namespace game {

// Set in Awake, so code that runs earlier may still find the previous value or none.
engine::StaticRef<CareerController> CareerController::instance;

namespace {

// A table entry the scene holds for `index`, or a warning that it holds none.
std::optional<size_t> EntryOf(int stored, size_t entries, bool& warned, engine::Logger& log,
                              const char* what) {
  // With 10 entries, a stored 4 gives 4, while 12 or -1 gives 0. The sign is tested first, because
  // a negative number cast to size_t would become huge.
  if (stored >= 0 && static_cast<size_t>(stored) < entries) return static_cast<size_t>(stored);
  if (!warned) {
    warned = true;
    log.Warning(std::string("CareerController: no ") + what + " " + std::to_string(stored) +
                " in this scene" + (entries > 0 ? std::string("; playing ") + what + " 0" : ""));
  }
  // Entry 0 exists only in a filled table, so an empty one yields no index and callers must check
  // for that.
  if (entries == 0) return std::nullopt;
  return 0;
}

}  // namespace

// Delayed calls go by name: the string given to Invoke, such as "NosOff", has to match the one
// registered here.
CareerController::CareerController() {
  RegisterMethod("OffCoinPick", [this] { OffCoinPick(); });
  RegisterMethod("ResetDelay", [this] { ResetDelay(); });
  RegisterMethod("DelayResetButton", [this] { DelayResetButton(); });
  RegisterMethod("NosOff", [this] { NosOff(); });
}

std::optional<size_t> CareerController::LevelEntry() {
  // Both scenes index these by the career level number; the stunt scene has no level contents.
  const size_t entries = std::min(
      {LevelSpawnPoints.size(), LevelObjective.size(), ObjectiveTexts.size(), LevelsReward.size()});
  // The shortest of the four tables sets the limit, so an index from here fits each of them.
  // Levels is not among them and needs its own bounds check.
  return EntryOf(SaveData::CurrentLevel, entries, warnedLevel_, world().log(), "level");
}

std::optional<size_t> CareerController::TruckEntry() {
  return EntryOf(SaveData::CurrentCar, Players.size(), warnedTruck_, world().log(), "truck");
}

void CareerController::LogEvent(const std::string& name) const {
  analytics::Analytics::Of(world()).LogEvent(name);
}

void CareerController::Awake() {
  instance = this;
  if (SoundManager::instance) SoundManager::instance->StopMainMenuBG();
}

void CareerController::Start() {
  // Must be filled before the coroutine starts, since Init dereferences it at every wait.
  initWait.emplace(kInitStepSeconds);
  StartCoroutine(Init());
  if (auto ads = AdsCalling()) ads->showingBanner();
}

// Four waits of 0.2 s put the end of set-up about 0.8 s of real time after the start. The folded
// level number is written back to SaveData, so a stored 12 reads as 2 from then on.
engine::Routine CareerController::Init() {
  // Step 0: levels 10 to 19 play the contents of 0 to 9.
  if (const int level = SaveData::CurrentLevel; level >= 10 && level <= 19)
    SaveData::CurrentLevel = level - 10;
  DummyCarIndex = SaveData::CurrentCar;
  SetShown(Objective_Panel, true);
  co_await *initWait;

  InitObjective();
  co_await *initWait;

  SpawnTruck();
  co_await *initWait;

  SetControls();
  co_await *initWait;

  if (SoundManager::instance) SoundManager::instance->PlayGameplayBG();
  SetShown(FakeLoading, false);
  const auto truck = TruckEntry();
  // Logs the index in use, not the stored number; a scene without trucks logs 0.
  LogEvent("ZR_CarSelected" + std::to_string(truck.value_or(0)));
  if (SaveData::CurrentMode == SaveData::kCareerMode) {
    LogEvent("ZR_Career_ModeStarted" + std::to_string(SaveData::CurrentMode.Get()));
    if (const auto level = LevelEntry())
      LogEvent("ZR_Career_LevelStarted" + std::to_string(*level));
  }
}

void CareerController::InitObjective() {
  SetShown(Timer, true);
  SetShown(Lives, false);
  UpdateLivesUI();
  // Without level tables only the clock and the lives are set up, and the texts stay as the scene
  // has them.
  const auto level = LevelEntry();
  if (!level) return;
  // The stunt scene holds no level contents.
  if (SaveData::CurrentMode == SaveData::kCareerMode && *level < Levels.size())
    SetShown(Levels[*level], true);
  const std::string goal = std::to_string(Goal());
  switch (KindOfLevel(static_cast<int>(*level))) {
    case LevelKind::TrashBags:
      SetText(Collection_Text, "TRASH: 0 / " + goal);
      break;
    case LevelKind::Dustbins:
    case LevelKind::DustbinsThenSite:
      SetText(Collection_Text, "DUSTBIN: 0 / " + goal);
      break;
    case LevelKind::None:
      // Leaves before the objective texts are written, so such a level keeps the scene's own
      // wording.
      return;
  }
  const std::string& sentence = ObjectiveTexts[*level];
  SetText(Objective_Text, sentence);
  SetText(Title_Text, "TRASH COLLECTION");
  SetText(Description_Text, sentence);
}

void CareerController::SpawnTruck() {
  const auto truck = TruckEntry();
  const auto level = LevelEntry();
  // All three are needed for a spawn; if one is missing, Korv_Player stays as it was and the
  // camera and controls still come up.
  if (truck && level && LevelSpawnPoints[*level]) {
    const engine::Transform& spawn = LevelSpawnPoints[*level]->transform();
    Korv_Player = world().Instantiate(Players[*truck], spawn.position(), spawn.rotation());
    Korv_Player->SetActive(true);
  }
  SetShown(Korv_Camera, true);
  SetShown(Korv_Canvas, true);
  SetShown(CarEnterBtn, false);
  if (hud) hud->playerController = Korv_Player;
}

int CareerController::Goal() {
  const auto level = LevelEntry();
  // A goal of 0 stands for a scene without level tables.
  return level ? LevelObjective[*level] : 0;
}

void CareerController::SetControls() {
  ApplyStoredControls();
}

void CareerController::Update() {
  // Counts up from the first update, so time spent on set-up is included.
  currentTime += time().deltaTime();
  UpdateTimerDisplay();
}

void CareerController::UpdateTimerDisplay() {
  // At 125.7 s this gives 2 minutes and 5 seconds. Minutes do not roll over into hours: 3661 s
  // gives 61 and 1.
  const double minutes = std::floor(currentTime / 60.0);
  const double seconds = std::floor(std::fmod(static_cast<double>(currentTime), 60.0));
  SetText(Timer_Text,
          engine::ClockText(static_cast<long long>(minutes), static_cast<long long>(seconds)));
}

// Hearts go out from Heart1 onward, so Heart3 is the last one lit. A count outside 1 to 3 leaves
// the hearts unchanged.
void CareerController::UpdateLivesUI() {
  switch (ResetChance) {
    case 1:
      SetShown(Heart3, true);
      SetShown(Heart1, false);
      SetShown(Heart2, false);
      break;
    case 2:
      SetShown(Heart2, true);
      SetShown(Heart3, true);
      SetShown(Heart1, false);
      break;
    case 3:
      SetShown(Heart1, true);
      SetShown(Heart2, true);
      SetShown(Heart3, true);
      break;
    default:
      break;
  }
}

}  // namespace game
