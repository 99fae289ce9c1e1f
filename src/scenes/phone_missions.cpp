/*
 * Assembles the controller of the phone jobs with its screens, and works out which jobs a scene
 * offers. PhoneMissions creates the controller first, copies the mission table into its records,
 * then builds the HUD and panels, whose helpers store the widgets in controller or timer fields
 * and bind the buttons to the controller's methods. Controller and timer end up pointing at each
 * other. MissionNumbers stands apart: it parses job numbers from a setting, reports bad entries
 * and falls back to the scene's list.
 */
#include "scenes/phone_missions.h"

#include <charconv>
#include <sstream>

#include "engine/anim/tween_animation.h"
#include "engine/audio/audio_source.h"
#include "engine/bind.h"
#include "engine/settings.h"
#include "gameplay/missions/mission_slots.h"
#include "gameplay/missions/typewriter_text.h"
#include "scenes/scene_pieces.h"
#include "scenes/tables/missions.h"

namespace game::scenes {

namespace {

// Slots count from 1 and table rows from 0, so slot 1 takes row 0. The table needs at least
// kRecords rows.
void FillRecords(PhoneMission& phone) {
  for (int slot = 1; slot <= PhoneMission::kRecords; ++slot) {
    const tables::MissionRow& row = tables::kMissions[static_cast<size_t>(slot - 1)];
    MissionsData& record = *phone.Record(slot);
    record.MissionTitle = row.title;
    record.MissionDescription = row.description;
    record.MissionObjective = row.objective;
    record.MissionTime = row.time;
    record.SpeedReq = row.speedReq;
    record.ShouldPlayerBeInCar = row.inTruck;
    // SlotOf supplies pointers to members: kind selects the flag to raise in the record and
    // required the count to fill, so one loop serves jobs of different kinds.
    const MissionSlot& fixed = SlotOf(slot);
    record.*fixed.kind = true;
    if (fixed.required) record.*fixed.required = row.required;  // the speed jobs have no count
  }
}

// phone and ref are the same controller: fields are set through the reference, while the buttons
// bind the Ref, which they still need after this function has returned.
void PhonePanel(SceneKit& kit, PhoneMission& phone, const engine::Ref<PhoneMission>& ref) {
  phone.PhonePanel = kit.Node("PhonePanel", kHidden, [&] {
    Picture(kit, "Phone", "RingingPhone", true, 256.0f);
    phone.TitleText = kit.Text("TitleText", "");
    phone.ObjectiveText = kit.Text("ObjectiveText", "");
    kit.Button(HANDLER(ref, AcceptMission), "ACCEPT");
    kit.Button(HANDLER(ref, RejectMission), "REJECT");
  });
}

void Briefing(SceneKit& kit, PhoneMission& phone, const engine::Ref<PhoneMission>& ref) {
  phone.ObjectiveMission = kit.Node("ObjectiveMission", kHidden, [&] {
    kit.Text("Heading", "YOUR JOB");
    auto typing = kit.Add<engine::AudioSource>();
    typing->playOnAwake = false;
    phone.ObjectivePanelText = kit.Text("ObjectivePanelText", "");
    auto writer = phone.ObjectivePanelText->gameObject().AddComponent<TypewriterText>();
    writer->audioSource = typing;
    writer->wordSound = engine::AudioClip::Create("TypeTick", 0.04f);
    phone.Writer = writer;
    auto ok = kit.Button(HANDLER(ref, StartMission), "OK");
    // One press of OK reaches both the controller and the typewriter. The writer gets the button's
    // object only here because the button is bound to the controller and made after the writer.
    ok->onClick.AddListener(engine::Bind(writer, &TypewriterText::OnBtn));
    writer->okBtn = ObjectOf(ok);
  });
}

engine::Ref<Timer> JobHud(SceneKit& kit, const engine::Ref<PhoneMission>& phone) {
  return kit.Node<Timer>("MissionTimer", [&](const engine::Ref<Timer>& timer) {
    timer->phoneMission = phone;
    timer->coinSprite = {"CoinIcon", {64, 64}};
    timer->fuelSprite = {"FuelIcon", {64, 64}};
    timer->checkPointSprite = {"CheckPointIcon", {64, 64}};
    timer->garbageSprite = {"TrashBagIcon", {64, 64}};
    timer->dustbinSprite = {"DustbinIcon", {64, 64}};
    timer->StuntSprite = {"MegaRampIcon", {64, 64}};
    timer->TimerUI =
        kit.Node("TimerUI", kHidden, [&] { timer->timerText = kit.Text("timerText", ""); });
    timer->CollectionUI = kit.Node("CollectionUI", kHidden, [&] {
      timer->IconImg = kit.Image("IconImg");
      timer->IconImg->sprite = {"SpeedIcon", {64, 64}};
      // The tween is added to the icon's own object, so it scales the icon and not the text beside
      // it.
      kit.Under(timer->IconImg, [&] {
        auto pulse = kit.Add<engine::TweenAnimation>();
        pulse->kind = engine::TweenAnimation::Kind::Scale;
        pulse->endValue = engine::Vector3(1.2f);
        pulse->duration = 0.5f;
        pulse->loops = -1;
        pulse->loopType = engine::LoopType::Yoyo;
        pulse->autoPlay = false;
        timer->IconAnim = pulse;
      });
      timer->GenericObjectiveText = kit.Text("GenericObjectiveText", "");
    });
    timer->MissionUI = kit.Node("MissionUI", kHidden, [&] {
      timer->Title = kit.Text("Title", "");
      timer->Description = kit.Text("Description", "");
    });
  });
}

void Results(SceneKit& kit, PhoneMission& phone, const engine::Ref<PhoneMission>& ref) {
  phone.Confetti = Picture(kit, "Confetti", "Confetti", false, 512.0f);
  phone.MissionTitlePanel = kit.Node("MissionTitlePanel", kHidden, [&] {
    phone.MissionCompleteTitle = Picture(kit, "MissionCompleteTitle", "CompleteBadge", false);
    phone.MissionFailTitle = Picture(kit, "MissionFailTitle", "FailBadge", false);
    phone.MissionCompleteTitleText =
        ObjectOf(kit.Text("MissionCompleteTitleText", "MISSION COMPLETE"));
    phone.MissionFailTitleText = ObjectOf(kit.Text("MissionFailTitleText", "MISSION FAILED"));
    // Both outcomes share this panel. Their texts start inactive, so opening the panel alone shows
    // neither of them.
    phone.MissionCompleteTitleText->SetActive(false);
    phone.MissionFailTitleText->SetActive(false);
  });
  phone.MissionStatusPanel = kit.Node("MissionStatusPanel", kHidden, [&] {
    auto jingle = kit.Add<engine::AudioSource>();
    jingle->playOnAwake = false;
    jingle->set_clip(engine::AudioClip::Create("MissionJingle", 2.0f));
    phone.TitleMissionText = kit.Text("TitleMissionText", "");
    phone.DescriptMissionText = kit.Text("DescriptMissionText", "");
    phone.CoinsRewardPanel = kit.Node("CoinsRewardPanel", kHidden, [&] {
      Picture(kit, "CoinStack", "CoinStack");
      // The label is made from the controller's own constant, so a change of kReward shows up here
      // too.
      kit.Text("Reward", "+" + std::to_string(PhoneMission::kReward));
    });
    kit.Button(HANDLER(ref, ContinueBtn), "CONTINUE");
  });
  // The gift boxes' panel; its boxes come with the gift boxes themselves.
  phone.MissionReward_Panel = kit.Node("MissionReward_Panel", kHidden);
}

}  // namespace

PhoneMissionRig PhoneMissions(SceneKit& kit, std::vector<int> missionNumbers) {
  PhoneMissionRig rig;
  rig.phone = kit.Object<PhoneMission>("PhoneMission");
  PhoneMission& phone = *rig.phone;
  FillRecords(phone);
  phone.MissionNumbers = std::move(missionNumbers);
  phone.MissionTime = tables::kFirstMissionTime;
  phone.MissionTimeTotal = tables::kMissionTimeTotal;
  kit.Node("MissionCanvas", [&] {
    rig.timer = JobHud(kit, rig.phone);
    PhonePanel(kit, phone, rig.phone);
    Briefing(kit, phone, rig.phone);
    Results(kit, phone, rig.phone);
  });
  // The other half of the link: JobHud gave the timer its controller, and the controller can get
  // its timer only once that exists.
  phone.timer = rig.timer;
  return rig;
}

// Valid numbers run from 0 to kRecords - 1; order and duplicates are kept. For "3, 12,x" the
// result is {3}: 12 is out of range and x is not a number, so both are reported.
std::vector<int> MissionNumbers(engine::World& world, const std::string& setting,
                                std::span<const int> sceneList) {
  const engine::Settings& settings = engine::Settings::Of(world);
  std::vector<int> numbers;
  if (settings.Has(setting)) {
    std::stringstream in(settings.Get(setting));
    for (std::string entry; std::getline(in, entry, ',');) {
      // Blanks at both ends are cut because from_chars skips no leading space. An entry of nothing
      // but blanks becomes an empty word, which then fails to parse.
      const size_t first = entry.find_first_not_of(' ');
      const size_t last = entry.find_last_not_of(' ');
      const std::string word =
          first == std::string::npos ? "" : entry.substr(first, last - first + 1);
      int n = -1;
      const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), n);
      // The whole word must be consumed, or "3a" would pass as 3.
      if (error == std::errc() && end == word.data() + word.size() && n >= 0 &&
          n < PhoneMission::kRecords) {
        numbers.push_back(n);
        continue;
      }
      world.failures().Error("The setting \"" + setting + "\" holds \"" + word +
                             "\", which names no job (0 to 9); it is left out");
    }
    if (numbers.empty())
      world.failures().Error("The setting \"" + setting +
                             "\" names no job; the scene's own list stays");
  }
  // The list is empty here when the setting is absent or held no valid entry.
  if (numbers.empty()) numbers.assign(sceneList.begin(), sceneList.end());
  return numbers;
}

}  // namespace game::scenes
