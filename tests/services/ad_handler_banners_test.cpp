/*
 * Runs the ad handler's banner views against a simulated second SDK and a simulated mediation
 * service. A test sets the identifier lists and chooses which of them get no fill, starts the ads,
 * steps time until loads settle, and then asks for banners as a screen would. Each of the three
 * views walks its own list, loading the next identifier when one fails. When a list is used up, a
 * failed flag is set, and these flags decide whether the second SDK's views or the mediation units
 * are shown.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/device.h"
#include "services/ad_handler.h"
#include "services/banner_rig.h"

using game::AdHandler;
using game::LoadingStatus;
using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {

TEST_F(BannerTest, SecondSdkStartLoadsEachViewHiddenForTheFirstIdentifierOfItsList) {
  StartAds();
  // Set before time is stepped on, so that the left view is created at this position.
  ads().banner1 = ads::ViewPosition::TopLeft;
  // The medium view is created last, so waiting for it gives the two small views time to load as
  // well.
  ASSERT_TRUE(StepUntil([&] { return AdHandler::mediumBannerStatus == LoadingStatus::Loaded; }));
  EXPECT_TRUE(ads().isSecondInitialized);
  EXPECT_THAT(Created(), ElementsAre("L1", "R1", "M1"));
  // The third view created is the medium one, and it must be asked for in the rectangle format.
  EXPECT_EQ(second.calls().Named("CreateView")[2].args[1], "mrec");
  for (const auto* view : {&ads().SmallBanner_L1, &ads().SmallBanner_R2, &ads().MediumBannerView}) {
    ASSERT_TRUE(*view);
    EXPECT_TRUE((*view)->loaded());
    EXPECT_FALSE((*view)->visible());
  }
  EXPECT_EQ(ads().SmallBanner_L1->position(), ads::ViewPosition::TopLeft);
  EXPECT_TRUE(AdHandler::isSmallBannerLoadedFirst);
  EXPECT_TRUE(AdHandler::isSmallBannerLoadedSecond);
  EXPECT_TRUE(AdHandler::isMediumBannerLoaded);
  EXPECT_EQ(AdHandler::smallBannerleftStatus, LoadingStatus::Loaded);
  EXPECT_EQ(AdHandler::smallBanneRightstatus, LoadingStatus::Loaded);
  EXPECT_FALSE(ads().banner1Failed || ads().banner2Failed || ads().bigBannerFailed);

  // Each line must appear exactly once; a second load of a view would show up here as a count of
  // 2.
  for (const char* line : {"Load Left banner.", "Create  Load banner view.",
                           "Load  Right banner view.", "Second ad SDK initialized."})
    EXPECT_EQ(Lines(line, engine::LogLevel::Info), 1) << line;
  const std::string response = ads().SmallBanner_L1->GetResponseInfo().ToString();
  EXPECT_TRUE(Logged("Left Banner view loaded an ad with response : " + response));
  EXPECT_EQ(
      Lines("Right Banner view loaded an ad with response : {ResponseId: ", engine::LogLevel::Info),
      1);

  // Both mediation units are created hidden, and start-up shows neither: they wait for a screen.
  EXPECT_FALSE(MediationBannerShowing());
  EXPECT_FALSE(MediationMrecShowing());
  EXPECT_EQ(mediation.banner().PlacementOf("banner"), "«placement»");
  EXPECT_EQ(mediation.mrec().PlacementOf("mrec"), "«placement»");

  // Creating another world resets the handler's static state, so that results of one run do not
  // leak into the next.
  engine::World next;
  EXPECT_FALSE(AdHandler::isSmallBannerLoadedFirst);
  EXPECT_EQ(AdHandler::mediumBannerStatus, LoadingStatus::NotLoaded);
}

// One view's members, for the cases that hold for each of the three.
struct ViewCase {
  const char* name;
  // Points to a member of the fixture, not to a list: each test applies it to its own instance
  // with this->*.
  std::vector<std::string> BannerTest::*list;
  std::vector<std::string> ids;
  // These are functions because no handler exists yet when the table is built. They return
  // references, so a test reads the live member.
  std::shared_ptr<ads::BannerView>& (*view)(AdHandler&);
  int& (*index)(AdHandler&);
  bool& (*failed)(AdHandler&);
  // Static members of the handler outlive each single handler, so plain references are enough
  // here.
  bool& loaded;
  LoadingStatus& status;
  const char* failedLog;  // nullptr: the view logs no failure
  engine::LogLevel failedLevel;
};

// The right view gets a single identifier to cover the case where the first failure is also the
// last. The lambdas capture nothing, which is what lets them convert to function pointers.
const ViewCase kViewCases[] = {
    {"left",
     &BannerTest::left,
     {"L1", "L2", "L3"},
     [](AdHandler& h) -> std::shared_ptr<ads::BannerView>& { return h.SmallBanner_L1; },
     [](AdHandler& h) -> int& { return h.SmallBanner_L1_Index; },
     [](AdHandler& h) -> bool& { return h.banner1Failed; },
     AdHandler::isSmallBannerLoadedFirst,
     AdHandler::smallBannerleftStatus,
     "Left Banner view failed to load an ad with error : ",
     engine::LogLevel::Info},
    {"right_single",
     &BannerTest::right,
     {"R1"},
     [](AdHandler& h) -> std::shared_ptr<ads::BannerView>& { return h.SmallBanner_R2; },
     [](AdHandler& h) -> int& { return h.SmallBanner_R2_Index; },
     [](AdHandler& h) -> bool& { return h.banner2Failed; },
     AdHandler::isSmallBannerLoadedSecond,
     AdHandler::smallBanneRightstatus,
     "Right Banner view failed to load an ad with error : ",
     engine::LogLevel::Error},
    {"medium",
     &BannerTest::medium,
     {"M1", "M2", "M3"},
     [](AdHandler& h) -> std::shared_ptr<ads::BannerView>& { return h.MediumBannerView; },
     [](AdHandler& h) -> int& { return h.MedianBanner_index; },
     [](AdHandler& h) -> bool& { return h.bigBannerFailed; },
     AdHandler::isMediumBannerLoaded,
     AdHandler::mediumBannerStatus,
     nullptr,
     engine::LogLevel::Info},
};

// GoogleTest finds this overload by the argument's type and prints the case's name instead of its
// raw bytes.
void PrintTo(const ViewCase& c, std::ostream* out) {
  *out << c.name;
}

class SecondViewTest : public BannerTest, public testing::WithParamInterface<ViewCase> {};

TEST_P(SecondViewTest, LoadFailuresWalkTheListToItsEndThenTheViewGivesUpForTheRun) {
  const ViewCase& c = GetParam();
  // The list and the fill behaviour have to be in place before the ads start, since the walk
  // begins then.
  this->*c.list = c.ids;
  NoFill(c.ids);
  StartAdsAndSettle();
  // The first letter, such as "L", picks this view's identifiers out of those created for all
  // three views.
  const std::string prefix = c.ids[0].substr(0, 1);
  // Each identifier is tried once, in list order, with no second round.
  EXPECT_THAT(Created(prefix), ElementsAreArray(c.ids));
  EXPECT_TRUE(c.failed(ads()));
  // The index goes back to 0 after the last entry: with three identifiers it runs 0, 1, 2, 0. The
  // failed flag, not the index, tells that the list is used up.
  EXPECT_EQ(c.index(ads()), 0);
  EXPECT_EQ(c.status, LoadingStatus::NoInventory);
  EXPECT_FALSE(c.loaded);
  ASSERT_TRUE(c.view(ads()));  // the last view stays, and is still shown when asked
  EXPECT_EQ(c.view(ads())->adUnitId(), c.ids.back());
  EXPECT_FALSE(c.view(ads())->destroyed());
  // One failure line for each identifier: three for the left view, one for the right.
  if (c.failedLog)
    EXPECT_EQ(Lines(std::string(c.failedLog) + "Code 3: No fill.", c.failedLevel),
              static_cast<int>(c.ids.size()));
  else
    EXPECT_FALSE(Logged("failed to load an ad"));

  // A view that failed was destroyed by the load of the next one and never used again.
  const auto calls = second.calls().All();
  for (const std::string& unit : c.ids) {
    auto destroyed = std::find_if(calls.begin(), calls.end(), [&](const platform::Call& call) {
      return call.name == "view.Destroy" && call.args.at(0) == unit;
    });
    // The last view has no successor to destroy it, so no such call may exist for it.
    if (unit == c.ids.back()) {
      EXPECT_EQ(destroyed, calls.end());
      continue;
    }
    ASSERT_NE(destroyed, calls.end()) << unit;
    // Calls with one argument are those addressed to an existing view by its identifier. After the
    // destroy call none of them may follow.
    EXPECT_TRUE(std::none_of(std::next(destroyed), calls.end(), [&](const platform::Call& call) {
      return call.args.size() == 1 && call.args[0] == unit;
    })) << unit;
  }

  // Nothing loads this view again, also when its identifiers would fill now.
  behaviour.ClearOverrides();
  // A minute of play and a request for either format are the occasions on which a new load might
  // start.
  Seconds(60);
  ads().showingBanner();
  ads().showingMRECBanner();
  Seconds(5);
  // The list of created views is the same as before, so nothing was loaded again.
  EXPECT_THAT(Created(prefix), ElementsAreArray(c.ids));
}

TEST_P(SecondViewTest, AListWithoutIdentifiersIsUsedUpAtOnceAndMakesNoView) {
  const ViewCase& c = GetParam();
  this->*c.list = {};
  StartAdsAndSettle();
  // The flag is set although no load ever ran, which is why the status below is still NotLoaded
  // and not NoInventory.
  EXPECT_TRUE(c.failed(ads()));
  EXPECT_FALSE(c.view(ads()));
  EXPECT_EQ(c.status, LoadingStatus::NotLoaded);
  EXPECT_EQ(Created().size(), 2u);  // the other two views
}

TEST_P(SecondViewTest, WithoutNetworkTheWalkStopsWhereItIsAndNoFailureIsRecorded) {
  const ViewCase& c = GetParam();
  this->*c.list = c.ids;
  NoFill(c.ids);
  StartAds();
  ASSERT_TRUE(StepUntil([&] { return c.view(ads()) != nullptr; }));
  // The network goes away while the first view's load is under way, so its failure arrives
  // offline.
  engine::Device::Of(world).set_internetReachability(engine::NetworkReachability::NotReachable);
  Seconds(5);
  // The failure still moves the index on, but the next view is not created. With three identifiers
  // the index rests at 1; with one it has already gone back to 0.
  EXPECT_EQ(c.index(ads()), c.ids.size() > 1 ? 1 : 0);
  // The flag is set where the single identifier was the last one, and for the medium view at any
  // length of list.
  EXPECT_EQ(c.failed(ads()), c.ids.size() == 1 || c.list == &BannerTest::medium);
  EXPECT_EQ(Created(c.ids[0].substr(0, 1)).size(), 1u);
  ASSERT_TRUE(c.view(ads()));
  EXPECT_EQ(c.view(ads())->adUnitId(), c.ids[0]);
}

// The names become part of the test names, where GoogleTest accepts letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Views, SecondViewTest, testing::ValuesIn(kViewCases),
                         [](const auto& param) { return std::string(param.param.name); });

// The first pair says which lists run out, the other three which banners must then be visible.
struct ShowCase {
  const char* name;
  bool leftUsedUp, rightUsedUp;
  bool leftShows, rightShows, mediationShows;
};

// One used-up list is not enough to bring in the mediation banner: both small views show until
// both lists have run out.
const ShowCase kShowCases[] = {
    {"both_fill", false, false, true, true, false},
    // The left view is shown although its last load failed.
    {"left_used_up", true, false, true, true, false},
    {"right_used_up", false, true, true, true, false},
    {"both_used_up", true, true, false, false, true},
};

void PrintTo(const ShowCase& c, std::ostream* out) {
  *out << c.name;
}

class ShowingBannerTest : public BannerTest, public testing::WithParamInterface<ShowCase> {};

TEST_P(ShowingBannerTest, SmallBannersArePreferredUntilBothListsAreUsedUp) {
  const ShowCase& c = GetParam();
  if (c.leftUsedUp) NoFill(left);
  if (c.rightUsedUp) NoFill(right);
  StartAdsAndSettle();
  ads().showingBanner();
  EXPECT_EQ(Showing(ads().SmallBanner_L1), c.leftShows);
  EXPECT_EQ(Showing(ads().SmallBanner_R2), c.rightShows);
  EXPECT_EQ(MediationBannerShowing(), c.mediationShows);
  // The flag records which source was chosen, so it is the opposite of the mediation banner
  // showing.
  EXPECT_EQ(ads().secondBannerAD, !c.mediationShows);
  // Positions are checked just where the second SDK's views are shown; they must be the ones the
  // handler holds now.
  if (!c.mediationShows) {
    EXPECT_EQ(ads().SmallBanner_L1->position(), ads().banner1);
    EXPECT_EQ(ads().SmallBanner_R2->position(), ads().banner2);
  }

  // Hiding must clear whichever source was showing, so the same three checks hold for all the
  // cases.
  ads().hidingBanner();
  EXPECT_FALSE(Showing(ads().SmallBanner_L1));
  EXPECT_FALSE(Showing(ads().SmallBanner_R2));
  EXPECT_FALSE(MediationBannerShowing());
}

INSTANTIATE_TEST_SUITE_P(Lists, ShowingBannerTest, testing::ValuesIn(kShowCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(BannerTest, ShowingBannerWritesTheHideAndShowLinesOfEachSmallView) {
  StartAdsAndSettle();
  // Drops the lines written during start-up, so that the list below holds those of the one call
  // alone.
  world.log().ClearCaptured();
  ads().showingBanner();
  std::vector<std::string> lines;
  for (const auto& e : world.log().Captured()) lines.push_back(e.text);
  // The match is exact and in order. Showing the left view writes no line of its own.
  EXPECT_THAT(lines, ElementsAre("Hide Left banner.", "Showing  Right banner view.",
                                 "Hide  Right banner view."));
}

TEST_F(BannerTest, MediumRectangleTakesTheLeftBannersPlaceAndGivesItBack) {
  StartAdsAndSettle();
  ads().showingBanner();
  ASSERT_TRUE(Showing(ads().SmallBanner_L1));

  ads().showingMRECBanner();
  EXPECT_TRUE(ads().mediumBannerShow);
  EXPECT_TRUE(Showing(ads().MediumBannerView));
  EXPECT_EQ(ads().MediumBannerView->position(), ads().mediumBannerPosition);
  EXPECT_FALSE(MediationMrecShowing());
  EXPECT_FALSE(Showing(ads().SmallBanner_L1));
  // The right banner is not affected: the rectangle replaces the left one alone.
  EXPECT_TRUE(Showing(ads().SmallBanner_R2));

  // A screen closing its panel: the banners first, while the rectangle is still wanted.
  ads().showingBanner();
  // The rectangle is still marked as wanted, so this request must not bring the left banner back
  // yet.
  EXPECT_FALSE(Showing(ads().SmallBanner_L1));
  EXPECT_TRUE(Showing(ads().SmallBanner_R2));
  ads().hidingMRECBanner();
  EXPECT_FALSE(ads().mediumBannerShow);
  EXPECT_FALSE(Showing(ads().MediumBannerView));
  EXPECT_FALSE(MediationMrecShowing());
  // Hiding the rectangle restores the left banner by itself, without another request for banners.
  EXPECT_TRUE(Showing(ads().SmallBanner_L1));
  EXPECT_TRUE(Showing(ads().SmallBanner_R2));
}

TEST_F(BannerTest, MediationRectangleStandsInWhileTheSecondSdksListIsStillFailing) {
  // Two of the three identifiers fail and M3 fills, so the walk passes through both states: still
  // failing, then loaded.
  NoFill({"M1", "M2"});
  StartAds();
  // Builds a condition for "n rectangle views created so far". The inner lambda copies n because
  // it is used after the outer one has returned.
  const auto walkedTo = [&](size_t n) { return [this, n] { return Created("M").size() == n; }; };
  ASSERT_TRUE(StepUntil(walkedTo(2)));
  ads().showingMRECBanner();
  // M1 has failed and M2 is not loaded, so the mediation rectangle fills the gap.
  EXPECT_TRUE(MediationMrecShowing());
  EXPECT_FALSE(Showing(ads().MediumBannerView));
  ASSERT_TRUE(StepUntil(walkedTo(3)));
  ads().showingMRECBanner();
  EXPECT_TRUE(MediationMrecShowing());
  EXPECT_FALSE(Showing(ads().MediumBannerView));

  ASSERT_TRUE(StepUntil([] { return AdHandler::isMediumBannerLoaded; }));
  // The failures of M1 and M2 leave no mark, because the list was not used up.
  EXPECT_FALSE(ads().bigBannerFailed);
  // The same request now switches sources: the mediation rectangle goes and M3 takes its place.
  ads().showingMRECBanner();
  EXPECT_FALSE(MediationMrecShowing());
  ASSERT_TRUE(Showing(ads().MediumBannerView));
  EXPECT_EQ(ads().MediumBannerView->adUnitId(), "M3");
}

TEST_F(BannerTest, WithoutNetworkAtStartNothingShowsAndTheMediationBannerStaysAway) {
  engine::Device::Of(world).set_internetReachability(engine::NetworkReachability::NotReachable);
  StartAdsAndSettle();
  EXPECT_TRUE(ads().isSecondInitialized);
  EXPECT_TRUE(Created().empty());
  // No view was tried, so no list counts as used up. That keeps the choice with the second SDK,
  // and the mediation banner is not shown in its place.
  EXPECT_FALSE(ads().banner1Failed || ads().banner2Failed || ads().bigBannerFailed);
  ads().showingBanner();
  EXPECT_TRUE(ads().secondBannerAD);
  EXPECT_FALSE(MediationBannerShowing());
  ads().showingMRECBanner();
  EXPECT_FALSE(MediationMrecShowing());
}

TEST_F(BannerTest, EmptyListsLeaveEverythingToTheMediationUnits) {
  left.clear();
  right.clear();
  medium.clear();
  // Empty lists count as used up from the start, in contrast to a start without network, so the
  // requests below go to mediation.
  StartAdsAndSettle();
  EXPECT_TRUE(Created().empty());
  ads().showingBanner();
  EXPECT_TRUE(MediationBannerShowing());
  EXPECT_FALSE(ads().secondBannerAD);
  ads().showingMRECBanner();
  EXPECT_TRUE(MediationMrecShowing());
  ads().hidingMRECBanner();
  EXPECT_FALSE(MediationMrecShowing());
  // Hiding the rectangle leaves the mediation banner as it was.
  EXPECT_TRUE(MediationBannerShowing());
}

// What the SDK may still have on its way for a view when that view's failure replaces it.
TEST_F(BannerTest, EventsOfAReplacedViewAreDropped) {
  StartAds();
  ASSERT_TRUE(StepUntil([&] { return ads().SmallBanner_L1 != nullptr; }));
  // This second owner keeps the old view alive after the handler has let go of it, so that its
  // events can still be raised.
  const std::shared_ptr<ads::BannerView> first = ads().SmallBanner_L1;
  // The failure comes first and makes the handler move on to L2. The loaded and paid events that
  // follow belong to a view already replaced.
  first->onLoadFailed.Invoke({}, ads::LoadError{ads::kViewNoFillCode, "No fill."});
  first->onLoaded.Invoke({});
  first->onPaid.Invoke({}, ads::AdValue{1000, "USD"});
  Frames(1);
  EXPECT_TRUE(first->destroyed());
  ASSERT_TRUE(ads().SmallBanner_L1);
  EXPECT_EQ(ads().SmallBanner_L1->adUnitId(), "L2");
  EXPECT_FALSE(AdHandler::isSmallBannerLoadedFirst);
  // The status is still that of the failure; the late loaded event has not changed it.
  EXPECT_EQ(AdHandler::smallBannerleftStatus, LoadingStatus::NoInventory);
  EXPECT_FALSE(Logged("Left Banner view loaded"));

  ASSERT_TRUE(StepUntil([] { return AdHandler::isSmallBannerLoadedFirst; }));
  // L2 has loaded at index 1, so the late events did not push the walk any further.
  EXPECT_EQ(ads().SmallBanner_L1_Index, 1);
}

}  // namespace
