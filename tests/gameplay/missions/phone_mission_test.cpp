/*
 * Tests the phone controller in a small built scene, from the offer clock through ring, briefing,
 * job and result to the next offer. BuildPhone sets the phone up with a list of record numbers,
 * UntilRing runs on to the offer, and AcceptAndStart taps through the briefing. From there the
 * tests write the collected counts themselves, in place of coins and bins in a world. List numbers
 * count from 0 and MissionType from 1, with 0 for no job. Tests that go through several phones
 * destroy each one before building the next.
 */
#include "gameplay/missions/phone_mission.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/audio/audio_listener.h"
#include "gameplay/missions/timer_off.h"
#include "gameplay/missions/typewriter_text.h"
#include "scenes/tables/missions.h"
#include "support/phone_scene.h"

using game::PhoneMission;
using testing_support::Tap;
using testing_support::TextOf;

namespace {

namespace tables = game::tables;

// Adds nothing to the shared fixture, which supplies phone, timer and the helpers; it only gives
// the tests their suite name.
class Phone : public testing_support::PhoneTest {};

TEST_F(Phone, TheFirstRingComesAfterSixtySecondsOfPlayAndLaterOnesAfterTheTotal) {
  BuildPhone({3});
  // 59.9 s and then 60.1 s in all, so the ring is pinned to within 0.2 s of the first offer time.
  Seconds(59.9);
  EXPECT_FALSE(phone->PhonePanel->activeSelf());
  Seconds(0.2);
  ASSERT_TRUE(phone->PhonePanel->activeSelf());
  EXPECT_FLOAT_EQ(world.time().timeScale(), PhoneMission::kRingTimeScale);
  EXPECT_FALSE(phone->IsMissionTimer);
  EXPECT_FALSE(phone->IsAcceptActive);
  // Record 3 runs as type 4, while the titles below are still looked up by the record number.
  EXPECT_EQ(phone->MissionType, 4);
  EXPECT_EQ(TextOf(world, "TitleText"), tables::kMissions[3].title);
  EXPECT_EQ(TextOf(world, "ObjectiveText"), tables::kMissions[3].description);

  ASSERT_TRUE(Tap(world, "RejectMission"));
  EXPECT_FALSE(phone->PhonePanel->activeSelf());
  EXPECT_FLOAT_EQ(world.time().timeScale(), 1.0f);
  EXPECT_EQ(phone->MissionType, 0);
  // The first offer has its own waiting time; from the first rejection on, the clock starts from
  // the total instead.
  EXPECT_FLOAT_EQ(phone->MissionTime, tables::kMissionTimeTotal);
  EXPECT_TRUE(Event("ZR_Mission_REJECT"));
  // Stops 0.2 s short of the second ring, and the next wait ends 0.1 s past it.
  Seconds(tables::kMissionTimeTotal - 0.2);
  EXPECT_FALSE(phone->PhonePanel->activeSelf());
  Seconds(0.3);
  EXPECT_TRUE(phone->PhonePanel->activeSelf());
}

TEST_F(Phone, TheOfferClockStandsStillWhilePlayIsFrozenAndRunsSlowerWhenSlowed) {
  BuildPhone({3});
  const float left = phone->MissionTime;
  // The offer clock counts scaled time, so at scale 0 even 100 s of frames take nothing off it.
  world.time().set_timeScale(0.0f);
  Seconds(100.0);
  EXPECT_FLOAT_EQ(phone->MissionTime, left);
  world.time().set_timeScale(0.1f);
  Seconds(100.0);  // 10 s of play
  // A tolerance is needed here because the 10 s are summed from thousands of small steps.
  EXPECT_NEAR(phone->MissionTime, left - 10.0f, 0.01f);
}

TEST_F(Phone, CareerAndStuntLevelsNeverRing) {
  for (const int mode : {0, 2}) {
    BuildPhone({3}, mode);
    // Twice the first offer's waiting time, so a phone that rang in these modes would have done so
    // by now.
    Seconds(120.0);
    EXPECT_FALSE(phone->PhonePanel->activeSelf()) << mode;
    world.Destroy(engine::Ref<engine::GameObject>(&phone->gameObject()));
  }
}

TEST_F(Phone, TheRingDrawsFromTheListAndFallsBackToRecordOne) {
  // numbers is what the list holds and canRing the types that may come of it, each one higher: a
  // list of 9 rings as 10. logged tells whether a bad number must be reported.
  struct Case {
    std::vector<int> numbers;
    std::vector<int> canRing;  // record numbers
    bool logged;
  };
  // An empty list falls back to record one in silence. Numbers outside the table are reported and
  // dropped: 12 and -1 leave nothing, so record one rings, while 12 and 6 leave 6, which rings as
  // 7.
  for (const Case& c : {Case{{}, {1}, false}, Case{{9}, {10}, false}, Case{{0, 4}, {1, 5}, false},
                        Case{{12, -1}, {1}, true}, Case{{12, 6}, {7}, true}}) {
    SCOPED_TRACE(c.numbers.size());
    // Capture starts before the phone is built, so a complaint made while the list is first read
    // is caught too.
    world.log().StartCapture();
    BuildPhone(c.numbers);
    std::map<int, int> rung;
    for (int ring = 0; ring < 12; ++ring) {
      UntilRing();
      ++rung[phone->MissionType];
      // Turning the offer down restarts the offer clock, which lets the next round draw again from
      // the same list.
      ASSERT_TRUE(Tap(world, "RejectMission"));
    }
    // This loop rules out records that may not ring, and the size check after it rules out missing
    // ones; together they make the two sets equal.
    for (const auto& [record, times] : rung)
      EXPECT_NE(std::find(c.canRing.begin(), c.canRing.end(), record), c.canRing.end()) << record;
    EXPECT_EQ(rung.size(), c.canRing.size());  // twelve draws meet each of two records
    EXPECT_EQ(Logged("names no record"), c.logged);
    world.Destroy(engine::Ref<engine::GameObject>(&phone->gameObject()));
    Frames(1);
  }
}

TEST_F(Phone, AcceptingTypesTheBriefingOutAndPlayStaysSlowUntilTheJobStarts) {
  BuildPhone({7});
  UntilRing();
  ASSERT_TRUE(Tap(world, "AcceptMission"));
  EXPECT_FALSE(phone->PhonePanel->activeSelf());
  EXPECT_TRUE(phone->ObjectiveMission->activeSelf());
  // 4 s in all: 2 s and then 40 steps of 0.05 s for the typing. The text has to finish although
  // play is still slowed by the ring.
  Seconds(2.0 + 0.05 * 40);
  EXPECT_EQ(TextOf(world, "ObjectivePanelText"), tables::kMissions[7].description);
  EXPECT_FLOAT_EQ(world.time().timeScale(), PhoneMission::kRingTimeScale);

  ASSERT_TRUE(Tap(world, "StartMission"));
  EXPECT_FALSE(phone->ObjectiveMission->activeSelf());
  EXPECT_FALSE(phone->Writer->gameObject().activeSelf());  // the OK button's second listener
  EXPECT_FLOAT_EQ(world.time().timeScale(), 1.0f);
  EXPECT_TRUE(timer->IsTimer);
  EXPECT_FALSE(phone->IsMissionTimer);
  // The goal test is held back at the start, and the 0.35 s below go just past its 0.3 s delay.
  // Tests that set a count by hand therefore wait half a second first.
  EXPECT_FALSE(phone->CanCheckMission);
  Seconds(0.35);
  EXPECT_TRUE(phone->CanCheckMission);  // the goal test starts 0.3 s later
}

// Each slot's HUD, icon and markers at the start, and the event it logs.
TEST_F(Phone, EverySlotSetsUpItsHudAndShowsItsOwnMarkers) {
  // number is the list number of the job; the other fields are what its HUD must show right after
  // the start and the event it must log.
  struct Case {
    int number;
    const char* objective;
    const char* icon;
    bool iconPlays;
    const char* event;
  };
  const Case cases[] = {
      {0, "REACH 40 KM/H", "SpeedIcon", false, "ZR_Mission_Accept_SPEED"},
      {3, "COINS 0 / 6", "CoinIcon", true, "ZR_Mission_Accept_COIN"},
      {4, "FUEL CANS 0 / 3", "FuelIcon", true, "ZR_Mission_Accept_FUEL"},
      {5, "TRASH BAGS 0 / 2", "TrashBagIcon", true, "ZR_Mission_Accept_TrashCollect"},
      {6, "DUSTBINS 0 / 2", "DustbinIcon", true, "ZR_Mission_Accept_DustbinThrow"},
      {7, "CHECKPOINTS 0 / 3", "CheckPointIcon", true, "ZR_Mission_Accept_CHECKPOINT"},
      {8, "DUSTBINS 0 / 2", "DustbinIcon", true, "ZR_Mission_Accept_Dustbin"},
      {9, "STUNTS 0 / 3", "MegaRampIcon", false, "ZR_Mission_Accept_MEGARAMP"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    BuildPhone({c.number});
    // One marker per marker list, and the groups the jobs show.
    std::map<std::string, engine::Ref<engine::GameObject>> markers;
    // The markers start switched off, so whichever is on after the start was shown by the job
    // itself.
    Build([&](engine::World& w) {
      for (const char* name :
           {"Cash", "Fuel", "Bag", "Bin7", "Bin9", "CheckPointHud", "Bags", "CheckPoints"}) {
        markers[name] = w.CreateGameObject(name);
        markers[name]->SetActive(false);
      }
    });
    // The MissionN members follow MissionType, one above the list number: list number 3 is set up
    // through Mission4. The two dustbin jobs, 6 and 8, therefore use Mission7 and Mission9, and
    // need separate markers to tell them apart.
    phone->Mission4.CashHuds = {markers["Cash"], nullptr};  // empty entries are skipped
    phone->Mission5.FuelHuds = {markers["Fuel"]};
    phone->Mission6.TrashBagHuds = {markers["Bag"]};
    phone->Mission6.TrashBags = markers["Bags"];
    phone->Mission7.ParkingPoints = {markers["Bin7"]};
    phone->Mission8.CheckpointHuds = {markers["CheckPointHud"]};
    phone->Mission8.CheckPoints = markers["CheckPoints"];
    phone->Mission9.ParkingPoints = {markers["Bin9"]};
    UntilRing();
    AcceptAndStart();

    EXPECT_EQ(Objective(), c.objective);
    EXPECT_EQ(timer->IconImg->sprite.name, c.icon);
    EXPECT_EQ(timer->IconAnim->IsPlaying(), c.iconPlays);
    EXPECT_TRUE(timer->TimerUI->activeSelf());
    EXPECT_TRUE(timer->CollectionUI->activeSelf());
    EXPECT_TRUE(timer->MissionUI->activeSelf());
    EXPECT_FLOAT_EQ(timer->time, tables::kMissions[static_cast<size_t>(c.number)].time);
    EXPECT_TRUE(Event(c.event));
    // Keyed by list number. The speed job, 0, and the ramp job, 9, have no entry and must leave
    // all markers off.
    const std::map<int, std::vector<std::string>> shownBy = {{3, {"Cash"}},
                                                             {4, {"Fuel"}},
                                                             {5, {"Bag", "Bags"}},
                                                             {6, {"Bin7"}},
                                                             {7, {"CheckPointHud", "CheckPoints"}},
                                                             {8, {"Bin9"}}};
    const auto own = shownBy.find(c.number);
    for (const auto& [name, marker] : markers) {
      // A job without an entry expects false for each name, so a marker shown by the wrong job
      // fails here as surely as a missing one.
      const bool expected =
          own != shownBy.end() &&
          std::find(own->second.begin(), own->second.end(), name) != own->second.end();
      EXPECT_EQ(marker->activeSelf(), expected) << name;
    }
    if (c.number != 0) {
      EXPECT_EQ(timer->Title->text(), tables::kMissions[static_cast<size_t>(c.number)].title);
    }

    // Continue after the failure hides every job's markers again.
    timer->time = 0.001f;
    // The result panel with its Continue button follows the failure by about 2 s.
    Seconds(2.5);
    ASSERT_TRUE(Tap(world, "ContinueBtn"));
    for (const auto& [name, marker] : markers) EXPECT_FALSE(marker->activeSelf()) << name;
    // The next case builds a phone of its own, and the frame after this lets the old one go first.
    world.Destroy(engine::Ref<engine::GameObject>(&phone->gameObject()));
    Frames(1);
  }
}

TEST_F(Phone, ACoinJobSucceedsAtTheFirstTestAfterTheSixthCoinAndPaysFiftyFourSecondsLater) {
  game::SaveData::Coins = 100;
  BuildPhone({3});
  UntilRing();
  AcceptAndStart();
  // Gets past the 0.3 s delay, so the counts set below are tested on the very next frame.
  Seconds(0.5);
  // One short of the goal of 6: the job must still be running, which shows the win comes at the
  // sixth coin and not before.
  phone->CoinCollectValue = 5;
  Frames(1);
  EXPECT_EQ(phone->MissionType, 4);
  phone->CoinCollectValue = 6;
  Frames(1);
  EXPECT_EQ(phone->MissionType, 0);  // a later coin counts for no job
  EXPECT_TRUE(phone->MissionSuccess);
  EXPECT_TRUE(phone->Confetti->activeSelf());
  EXPECT_FLOAT_EQ(world.time().timeScale(), PhoneMission::kResultTimeScale);
  EXPECT_FALSE(timer->IsTimer);
  EXPECT_FALSE(timer->TimerUI->activeSelf());
  EXPECT_FALSE(timer->CollectionUI->activeSelf());
  // The count is cleared with the win, so the next coin job starts from 0.
  EXPECT_EQ(phone->CoinCollectValue, 0);

  // The result comes in two steps. After 2 s the title is up but nothing is paid yet; after 4 s
  // the title gives way to the status panel and the coins are in.
  Seconds(2.05);
  EXPECT_FALSE(phone->MissionStatusPanel->activeSelf());
  EXPECT_TRUE(phone->MissionTitlePanel->activeSelf());
  EXPECT_TRUE(phone->MissionCompleteTitle->activeSelf());
  EXPECT_EQ(game::SaveData::Coins, 100);
  Seconds(2.0);
  EXPECT_EQ(game::SaveData::Coins, 100 + PhoneMission::kReward);
  EXPECT_FALSE(phone->MissionTitlePanel->activeSelf());
  EXPECT_FALSE(phone->Confetti->activeSelf());
  EXPECT_TRUE(phone->CoinsRewardPanel->activeSelf());
  EXPECT_EQ(TextOf(world, "TitleMissionText"), "CONGRATULATIONS!");
  EXPECT_EQ(TextOf(world, "DescriptMissionText"), "MISSION COMPLETED SUCCESSFULLY.");
  EXPECT_TRUE(phone->MissionStatusPanel->GetComponent<engine::AudioSource>()->isPlaying());
  // The listener's volume is silenced while the result is up, although the panel's own source is
  // playing; Continue puts it back to 1.
  EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.0f);
  EXPECT_TRUE(Event("ZR_Mission_SUCCESS"));

  // The gift boxes take over: play stays slow and the phone does not count down.
  ASSERT_TRUE(Tap(world, "ContinueBtn"));
  EXPECT_TRUE(phone->MissionReward_Panel->activeSelf());
  EXPECT_FALSE(phone->IsMissionTimer);
  EXPECT_TRUE(phone->IsAcceptActive);
  EXPECT_FLOAT_EQ(world.time().timeScale(), PhoneMission::kResultTimeScale);
  EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1.0f);
  EXPECT_FLOAT_EQ(phone->MissionTime, tables::kMissionTimeTotal);
  // Starting the job switched the writer's object off. Continue has to switch it on again, or the
  // next briefing would have nothing to type with.
  EXPECT_TRUE(phone->Writer->gameObject().activeSelf());
}

TEST_F(Phone, AJobWhoseTimeRunsOutFailsPaysNothingAndContinueResumesTheOffers) {
  game::SaveData::Coins = 100;
  BuildPhone({3});
  UntilRing();
  AcceptAndStart();
  const float jobTime = tables::kMissions[3].time;
  // The waits end half a second before and half a second after the job's time, so the clock is
  // seen both running and stopped.
  Seconds(jobTime - 0.5);
  EXPECT_TRUE(timer->IsTimer);
  Seconds(1.0);
  EXPECT_FALSE(timer->IsTimer);
  EXPECT_FALSE(phone->MissionSuccess);
  EXPECT_EQ(phone->MissionType, 0);
  EXPECT_FLOAT_EQ(world.time().timeScale(), PhoneMission::kResultTimeScale);
  // A failure shows its title at once and its status panel after 2 s, a step sooner than a win,
  // which has its coins to pay first.
  EXPECT_TRUE(phone->MissionFailTitle->activeSelf());
  EXPECT_TRUE(phone->MissionFailTitleText->activeSelf());
  EXPECT_FALSE(phone->MissionStatusPanel->activeSelf());
  Seconds(2.05);
  EXPECT_TRUE(phone->MissionStatusPanel->activeSelf());
  EXPECT_FALSE(phone->MissionTitlePanel->activeSelf());
  EXPECT_EQ(TextOf(world, "TitleMissionText"), "OOPS!");
  EXPECT_EQ(TextOf(world, "DescriptMissionText"), "MISSION FAILED, BETTER LUCK NEXT TIME");
  EXPECT_FALSE(phone->CoinsRewardPanel->activeSelf());
  EXPECT_FALSE(phone->Confetti->activeSelf());
  EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.0f);
  EXPECT_TRUE(Event("ZR_Mission_FAIL"));
  EXPECT_EQ(game::SaveData::Coins, 100);

  ASSERT_TRUE(Tap(world, "ContinueBtn"));
  EXPECT_FALSE(phone->MissionStatusPanel->activeSelf());
  EXPECT_FALSE(phone->MissionReward_Panel->activeSelf());
  // No gift boxes follow a failure, so Continue itself brings play back to full speed and restarts
  // the offer clock.
  EXPECT_FLOAT_EQ(world.time().timeScale(), 1.0f);
  EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1.0f);
  EXPECT_TRUE(phone->IsMissionTimer);
  Seconds(tables::kMissionTimeTotal + 0.1);
  EXPECT_TRUE(phone->PhonePanel->activeSelf());  // the next offer
}

TEST_F(Phone, TheDustbinJobMovesOnToTheGarbageSiteAndItsFirstStageNeedsTwoAfterwards) {
  BuildPhone({6});
  engine::Ref<engine::GameObject> bin, site;
  Build([&](engine::World& w) {
    bin = w.CreateGameObject("Dustbin1");
    site = w.CreateGameObject("GarbageSite");
  });
  bin->SetActive(false);
  site->SetActive(false);
  phone->Mission7.ParkingPoints = {bin};
  phone->mission7ParkingPoints = site;
  phone->Mission7.ParkingValueReq = 3;  // the scene's own count
  UntilRing();
  AcceptAndStart();
  EXPECT_EQ(Objective(), "DUSTBINS 0 / 3");
  Seconds(0.5);
  // Meets the first stage's goal of 3. The job then keeps its type and its running clock and only
  // changes what it asks for.
  phone->ParkingValue = 3;
  Frames(1);
  EXPECT_TRUE(phone->IsMission7PartialComplete);
  EXPECT_EQ(phone->MissionType, 7);
  // Both stages count in this one field, so it must return to 0; otherwise the 3 bins would at
  // once satisfy the second stage's goal of 1.
  EXPECT_EQ(phone->ParkingValue, 0);
  EXPECT_FALSE(bin->activeSelf());
  EXPECT_TRUE(site->activeSelf());
  EXPECT_EQ(Objective(), "0 / 1");
  EXPECT_EQ(timer->Description->text(), "THROW GARBAGE AT GARBAGE SITE");
  EXPECT_TRUE(timer->IsTimer);  // the job's time runs on
  phone->ParkingValue = 1;
  Frames(1);
  EXPECT_TRUE(phone->MissionSuccess);
  Seconds(4.1);
  ASSERT_TRUE(Tap(world, "ContinueBtn"));
  EXPECT_FALSE(site->activeSelf());
  EXPECT_FALSE(phone->IsMission7PartialComplete);
  // The 3 set above does not outlast the job: after Continue the first stage asks for the
  // controller's own constant.
  EXPECT_EQ(phone->Mission7.ParkingValueReq, PhoneMission::kDustbinsFirstStage);
}

TEST_F(Phone, ResetPropertiesClearsWhatItsFlagsName) {
  using Reset = PhoneMission::ResetOptions;
  BuildPhone({3});
  // Gives each property a value it would not have after a reset, so any that is cleared, or
  // wrongly left, can be seen. The clock's 5 s differ from the total for the same reason.
  auto dirty = [&] {
    phone->MissionType = 4;
    phone->CoinCollectValue = phone->FuelsCollectValue = phone->TrashBagCollectValue = 1;
    phone->CheckPointCollectValue = phone->ParkingValue = phone->StuntsValue = 1;
    phone->TempSpeed = 1.0f;
    phone->IsMissionTimer = true;
    phone->MissionTime = 5.0f;
    timer->IsTimer = true;
    timer->TimerUI->SetActive(true);
    timer->CollectionUI->SetActive(true);
    timer->MissionUI->SetActive(true);
  };
  dirty();
  // Flags combine by bits. Two are named, and the checks below look at both sides: those two
  // cleared, others untouched.
  phone->ResetProperties(Reset::CoinCollectValue | Reset::TimerUI);
  EXPECT_EQ(phone->CoinCollectValue, 0);
  EXPECT_FALSE(timer->TimerUI->activeSelf());
  EXPECT_EQ(phone->FuelsCollectValue, 1);
  EXPECT_TRUE(timer->CollectionUI->activeSelf());
  EXPECT_EQ(phone->MissionType, 4);

  dirty();
  // In two's complement -1025 is every bit set except the one worth 1024, so that flag alone is
  // left out and the offer clock keeps its 5 s.
  phone->ResetProperties(static_cast<Reset>(-1025));  // everything but the offer clock
  EXPECT_EQ(phone->MissionType, 0);
  // No count goes below 0, so a sum of 0 means that all three were cleared.
  EXPECT_EQ(phone->StuntsValue + phone->ParkingValue + phone->CheckPointCollectValue, 0);
  EXPECT_FALSE(phone->IsMissionTimer);
  EXPECT_FALSE(timer->IsTimer);
  EXPECT_FALSE(timer->MissionUI->activeSelf());
  EXPECT_FLOAT_EQ(phone->MissionTime, 5.0f);
  phone->ResetProperties(Reset::All);
  EXPECT_FLOAT_EQ(phone->MissionTime, phone->MissionTimeTotal);
}

TEST_F(Phone, OnlyAJobOnTheListNeedsTheTruckAsItsRecordSays) {
  BuildPhone({3});
  phone->Mission4.ShouldPlayerBeInCar = false;
  // Type 0 is no job, and 11 and -1 match no slot. The answer for these is yes, even though the
  // one record changed above says no.
  for (const int type : {0, 11, -1}) {
    phone->MissionType = type;
    EXPECT_TRUE(phone->ShouldPlayerBeInCar()) << type;
  }
  phone->MissionType = 4;
  EXPECT_FALSE(phone->ShouldPlayerBeInCar());
}

TEST_F(Phone, APanelWithTimerOffHoldsTheOfferClockWhileItIsUp) {
  BuildPhone({3});
  engine::Ref<engine::GameObject> panel;
  Build([&](engine::World& w) {
    panel = w.CreateGameObject("PausePanel");
    panel->SetActive(false);
    // The phone is handed over while the panel is still off, so it is in place before the panel is
    // first shown.
    panel->AddComponent<game::TimerOff>()->phoneMission = phone;
  });
  panel->SetActive(true);
  EXPECT_FALSE(phone->IsMissionTimer);
  const float left = phone->MissionTime;
  Seconds(10.0);
  EXPECT_FLOAT_EQ(phone->MissionTime, left);
  panel->SetActive(false);
  EXPECT_TRUE(phone->IsMissionTimer);
}

}  // namespace
