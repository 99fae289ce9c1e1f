#include "gameplay/missions/typewriter_text.h"

#include <gtest/gtest.h>

#include <string>

#include "scenes/scene_kit.h"
#include "support/world_fixture.h"

using engine::Ref;
using game::TypewriterText;

namespace {

// The briefing panel as a scene lays it out: the typewriter on the panel's text, the OK button
// beside it, the panel hidden until a job is accepted.
class Typewriter : public testing_support::WorldTest {
 protected:
  Ref<engine::GameObject> panel, okBtn;
  Ref<engine::Text> text;
  Ref<TypewriterText> writer;
  Ref<engine::AudioSource> source;

  void SetUp() override {
    Build([&](engine::World& w) {
      game::scenes::SceneKit kit(w);
      panel = kit.Node("ObjectiveMission", game::scenes::kHidden, [&] {
        source = kit.Add<engine::AudioSource>();
        text = kit.Text("ObjectivePanelText", "");
        writer = text->gameObject().AddComponent<TypewriterText>();
        okBtn = kit.Node("OkBtn");
      });
      writer->okBtn = okBtn;
      writer->audioSource = source;
      writer->wordSound = engine::AudioClip::Create("Tick", 0.05f);
    });
  }

  // What the job's acceptance does before it opens the panel.
  void Open(const std::string& briefing) {
    text->set_text(briefing);
    writer->fullText = briefing;
    panel->SetActive(true);
  }
};

TEST_F(Typewriter, TheFirstBriefingWaitsTwoSecondsThenTypesALetterEveryTypeSpeed) {
  const std::string briefing(40, 'X');
  Open(briefing);
  EXPECT_FALSE(okBtn->activeSelf());
  EXPECT_EQ(text->text(), "");
  Seconds(1.95);
  EXPECT_EQ(text->text(), "");  // the lead-in
  Frames(4);                    // 2.02 s
  EXPECT_EQ(text->text(), "X");
  EXPECT_FALSE(source->playingOneShots().empty());  // the letter's tick
  EXPECT_FALSE(okBtn->activeSelf());
  Frames(3);
  EXPECT_EQ(text->text(), "XX");
  EXPECT_TRUE(okBtn->activeSelf());  // one letter's wait after the first letter
  Seconds(1.9);                      // 40 letters take 2 s
  EXPECT_EQ(text->text(), briefing);
}

TEST_F(Typewriter, LaterBriefingsTypeAtOnceWithTheOkButtonAlreadyUp) {
  Open("FIRST");
  Seconds(3.0);
  writer->OnBtn();
  EXPECT_FALSE(text->gameObject().activeSelf());
  EXPECT_EQ(text->text(), "");
  EXPECT_EQ(writer->fullText, "");
  panel->SetActive(false);
  text->gameObject().SetActive(true);  // the job's Continue

  Open("NEXT");
  EXPECT_TRUE(okBtn->activeSelf());  // only the wake hides it
  // The first letter was written inside the enable and cleared again by it.
  EXPECT_EQ(text->text(), "");
  Frames(2);
  EXPECT_EQ(text->text(), "");
  Frames(2);
  EXPECT_EQ(text->text(), "NE");
  Seconds(0.2);
  EXPECT_EQ(text->text(), "NEXT");
}

TEST_F(Typewriter, AnEmptyBriefingTypesNothingAndShowsNoOkButton) {
  Open("");
  Seconds(3.0);
  EXPECT_EQ(text->text(), "");
  EXPECT_FALSE(okBtn->activeSelf());
}

TEST_F(Typewriter, TypingRunsOnRealTimeWhilePlayIsSlowed) {
  world.time().set_timeScale(0.1f);
  Open("ABC");
  Seconds(2.2);
  EXPECT_EQ(text->text(), "ABC");
}

}  // namespace
