/*
 * Builds three coin screens: the daily rewards window, the ladder of rewarded videos and the coin
 * pack offer. The public builders add a controller component, create the widgets, store them in
 * the controller's fields and bind buttons to its methods. The daily window is driven by data:
 * DailyRewardCarrier fills the reward list from the table, and Window makes one tile per entry.
 * The close buttons of the other two screens hide the panel they are built in.
 */
#include "scenes/reward_screens.h"

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/render/particle_system.h"
#include "menus/rewards/counter.h"
#include "menus/rewards/daily_reward_ui.h"
#include "menus/rewards/daily_rewards.h"
#include "menus/rewards/daily_rewards_interface.h"
#include "menus/rewards/in_app_handler.h"
#include "menus/rewards/watch_video_coins.h"
#include "scenes/scene_pieces.h"
#include "scenes/tables/daily_rewards.h"

namespace game::scenes {

namespace {

using engine::GameObject;
using engine::Ref;

void Tile(SceneKit& kit, const Ref<DailyRewardsInterface>& window, int day, const Reward& reward) {
  kit.Node<DailyRewardUI>("Day" + std::to_string(day), [&](const Ref<DailyRewardUI>& tile) {
    tile->day = day;
    tile->reward = reward;
    tile->showRewardName = true;
    tile->imageRewardBackground = kit.Image("imageRewardBackground");
    tile->textDay = kit.Text("textDay", "");
    tile->textReward = kit.Text("textReward", "");
    tile->imageReward = kit.Image("imageReward");
    tile->claimGlow = Picture(kit, "claimGlow", "Glow", false);
    tile->claimedCheck = Picture(kit, "claimedCheck", "Check", false);
    tile->Lock = Picture(kit, "Lock", "Lock");
    // Initialize comes after the day, the reward and the widgets are set, so that it finds a
    // filled tile.
    tile->Initialize();
    window->dailyRewardsUI.push_back(tile);
  });
}

void DebugPanel(SceneKit& kit, const Ref<DailyRewardsInterface>& window) {
  window->isDebug = false;
  window->panelDebug = kit.Node("panelDebug", [&] {
    window->buttonAdvanceDay = kit.Button("buttonAdvanceDay", "+1 DAY");
    window->buttonAdvanceHour = kit.Button("buttonAdvanceHour", "+1 HOUR");
    window->buttonReset = kit.Button("buttonReset", "RESET");
    window->buttonReloadScene = kit.Button("buttonReloadScene", "RELOAD");
  });
}

void Window(SceneKit& kit, const Ref<DailyRewardsInterface>& window,
            const Ref<DailyRewards>& rewards) {
  using engine::Bind;
  kit.Text("Title", "DAILY REWARDS");
  window->dailyRewardsGroup = kit.Node("dailyRewardsGroup", [&] {
    // Index 0 becomes day 1, and the tiles join the window's list in day order. An empty reward
    // list gives no tiles.
    for (size_t d = 0; d < rewards->rewards.size(); ++d)
      Tile(kit, window, static_cast<int>(d) + 1, rewards->rewards[d]);
  });
  window->textTimeDue = kit.Text("textTimeDue", "");
  // The window binds these three when it starts.
  window->buttonClaim = kit.Button("buttonClaim", "CLAIM");
  window->buttonClose = kit.Button("buttonClose", "CLOSE");
  window->buttonCloseWindow = kit.Button("buttonCloseWindow", "X");
  // The button's name and the method differ, so the action is written out instead of using
  // HANDLER, which takes one name for both.
  window->buttonReward5X = kit.Button(
      {"buttonReward5X", Bind(window, &DailyRewardsInterface::FiveXRewardButton)}, "5X COINS");
  window->panelReward = kit.Node("panelReward", kHidden, [&] {
    window->imageReward = kit.Image("imageReward");
    window->textReward = kit.Text("textReward", "");
    window->buttonCloseReward = kit.Button(
        {"buttonCloseReward", Bind(window, &DailyRewardsInterface::CloseRewardButton)}, "OK");
    // This is a second listener on the same button: one press runs CloseRewardButton and
    // ButtonClose.
    window->buttonCloseReward->onClick.AddListener(
        Bind(window, &DailyRewardsInterface::ButtonClose));
  });
  window->RewardPanel5X = kit.Node("RewardPanel5X", kHidden, [&] {
    kit.Text("Title", "5X REWARD");
    kit.Button(HANDLER(window, Collect5X), "COLLECT");
  });
  // With loop off, the effect ends by itself after one run.
  window->CoinsEffect =
      kit.Node("CoinsEffect", kHidden, [&] { kit.Add<engine::ParticleSystem>()->loop = false; });
  DebugPanel(kit, window);
}

// marks is the ladder's own entry, passed by reference so that the three pictures land in the
// controller. The label is only the button's text and never reaches the ladder.
void LadderStep(SceneKit& kit, Videos& marks, const std::string& name, Action show,
                const std::string& label) {
  kit.Node(name, [&] {
    kit.Button(std::move(show), label);
    marks.Lock = Picture(kit, "Lock", "Lock");
    marks.Tick = Picture(kit, "Tick", "Tick", false);
    marks.Glow = Picture(kit, "Glow", "Glow", false);
  });
}

}  // namespace

Ref<GameObject> DailyRewardCarrier(SceneKit& kit) {
  // Filled inside the nested block: the caller gets the window's canvas, not the object that
  // carries the two components.
  Ref<GameObject> canvas;
  kit.Node("DailyRewards", [&] {
    // The streak before the window: a later copy that destroys itself as it wakes then never
    // starts its window.
    auto rewards = kit.Add<DailyRewards>();
    rewards->isSingleton = true;
    // The list has to be complete before Window runs, since the tiles are made from it there and
    // then.
    for (const auto& day : tables::kDailyRewards)
      rewards->rewards.push_back({day.unit, day.amount, {"Coins", {64.0f, 64.0f}}});
    auto window = kit.Add<DailyRewardsInterface>();
    canvas = kit.Node("dailyReward", [&] { Window(kit, window, rewards); });
    window->canvas = canvas;
  });
  return canvas;
}

Ref<GameObject> VideoCoinsPanel(SceneKit& kit, const Ref<UpdateCoins>& coins) {
  return kit.Node("VideoCoinsPanel", kHidden, [&] {
    auto ladder = kit.Add<WatchVideoCoins>();
    ladder->updateCoins = coins;
    kit.Text("Title", "WATCH VIDEOS FOR COINS");
    LadderStep(kit, ladder->video1, "Video1", HANDLER(ladder, ShowReward1), "200");
    LadderStep(kit, ladder->video2, "Video2", HANDLER(ladder, ShowReward2), "400");
    LadderStep(kit, ladder->video3, "Video3", HANDLER(ladder, ShowReward3), "600");
    LadderStep(kit, ladder->video4, "Video4", HANDLER(ladder, ShowReward4), "800");
    LadderStep(kit, ladder->video5, "Video5", HANDLER(ladder, ShowReward5), "1000");
    ladder->RewardedPanel = kit.Node("RewardedPanel", kHidden, [&] {
      ladder->RewardText = kit.Text("RewardText", "");
      // parent() is the object being built at this point, so this button hides only RewardedPanel;
      // the CloseBtn further down hides the whole VideoCoinsPanel.
      kit.Button({"CloseBtn", ShowAndHide({}, {kit.parent()})}, "OK");
    });
    kit.Button({"CloseBtn", ShowAndHide({}, {kit.parent()})}, "CLOSE");
  });
}

void CoinOffer(SceneKit& kit) {
  // The component lands on the object the caller is building, so this has to be called inside the
  // node that is to hold the offer.
  auto offer = kit.Add<InAppHandler>();
  kit.Button(HANDLER(offer, CoinsPack1), "+");
  offer->Particle = kit.Node<engine::ParticleSystem>("Particle");
  // A single burst of 30 particles over one second, which does not start on its own.
  offer->Particle->playOnAwake = false;
  offer->Particle->loop = false;
  offer->Particle->duration = 1.0f;
  offer->Particle->burstCount = 30;
  offer->RewardPanel = kit.Node("RewardPanel", kHidden, [&] {
    kit.Node<Counter>("Counter", [&](const Ref<Counter>& counter) {
      counter->counterText = kit.Text("counterText", "+0");
      counter->targetCount = 500.0f;
      auto sound = kit.Add<engine::AudioSource>();
      sound->playOnAwake = false;
      // The clip lasts half a second; looping lets it sound through a longer count.
      sound->loop = true;
      sound->set_clip(engine::AudioClip::Create("CoinCount", 0.5f));
    });
    kit.Button({"CloseBtn", ShowAndHide({}, {kit.parent()})}, "OK");
  });
}

}  // namespace game::scenes
