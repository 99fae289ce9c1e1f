/*
 * Checks the widgets that hold a value: what they keep when given something out of range, which
 * calls notify listeners and which stay silent, and what a text shows once its markup is applied.
 * Each widget test makes a single widget on an object of its own and, where events matter, records
 * what the listeners hear. The markup test needs no world and builds its texts directly.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/widgets.h"
#include "support/world_fixture.h"

using engine::Ref;
using testing::ElementsAre;

namespace {

class ValueWidgets : public testing_support::WorldTest {
 protected:
  template <class T>
  Ref<T> Make(const char* name) {
    return world.CreateGameObject(name)->AddComponent<T>();
  }
};

TEST_F(ValueWidgets, SliderKeepsItsValueInRangeAndReportsOnlyChanges) {
  auto slider = Make<engine::Slider>("MusicV");
  std::vector<float> heard;
  slider->onValueChanged.AddListener([&](float v) { heard.push_back(v); });
  int plain = 0;
  slider->onValueChanged.AddListener([&] { ++plain; });  // a handler that reads the slider
  // Five calls give three reports: 0.25 once, as the repeat changes nothing, then 7 held to 1 and
  // -1 held to 0. The NaN leaves the value at 0 and is not reported.
  slider->set_value(0.25f);
  slider->set_value(0.25f);
  slider->set_value(7.0f);
  slider->set_value(-1.0f);
  slider->set_value(std::nanf(""));
  EXPECT_THAT(heard, ElementsAre(0.25f, 1.0f, 0.0f));
  EXPECT_EQ(plain, 3);

  slider->SetRange(0.0f, 10.0f);
  slider->set_wholeNumbers(true);
  // Rounded to the nearest whole number, 6.6 becomes 7, which is 0.7 of the way from 0 to 10.
  slider->set_value(6.6f);
  EXPECT_EQ(slider->value(), 7.0f);
  EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.7f);
  slider->SetRange(8.0f, 2.0f);  // an upside-down range collapses on its minimum
  EXPECT_EQ(slider->value(), 8.0f);
  EXPECT_EQ(slider->maxValue(), 8.0f);
  // The range is now 8 to 8 and has no width to divide by, so the normalized value is expected to
  // be 0.
  EXPECT_EQ(slider->normalizedValue(), 0.0f);

  slider->SetValueWithoutNotify(8.0f);
  slider->set_interactable(false);
  EXPECT_FALSE(slider->Drag(8.0f));
  // The three reports from before, then 7, then 8 when the collapsed range moved the value. The
  // silent set and the refused drag add none.
  EXPECT_EQ(heard.size(), 5u);
}

TEST_F(ValueWidgets, EnteringTextReportsTheNewTextThenTheEndOfEditing) {
  auto field = Make<engine::InputField>("nameInputField");
  field->onValueChanged.AddListener([&](std::string t) { journal.push_back("value:" + t); });
  field->onEndEdit.AddListener([&](std::string t) { journal.push_back("end:" + t); });
  EXPECT_TRUE(field->Enter("<b>Sam</b>"));
  // The same text again is no change, so only the end of editing is reported the second time.
  EXPECT_TRUE(field->Enter("<b>Sam</b>"));
  EXPECT_THAT(journal, ElementsAre("value:<b>Sam</b>", "end:<b>Sam</b>", "end:<b>Sam</b>"));
  field->set_interactable(false);
  EXPECT_FALSE(field->Enter("Max"));
  EXPECT_EQ(field->text(), "<b>Sam</b>");
}

TEST_F(ValueWidgets, ToggleFlipsOnATapAndReportsItsNewState) {
  auto toggle = Make<engine::Toggle>("AutoRotate");
  std::vector<bool> heard;
  toggle->onValueChanged.AddListener([&](bool on) { heard.push_back(on); });
  // The only report heard is false, so this click turned the toggle off. Setting it to false again
  // is then no change, and the silent set turns it on unheard.
  EXPECT_TRUE(toggle->Click());
  toggle->set_isOn(false);
  toggle->SetIsOnWithoutNotify(true);
  toggle->set_interactable(false);
  EXPECT_FALSE(toggle->Click());
  EXPECT_THAT(heard, ElementsAre(false));
  EXPECT_TRUE(toggle->isOn());
}

TEST_F(ValueWidgets, ImageFillStaysWithinZeroAndOne) {
  struct Case {
    float set, read;
  };
  // One image goes through the cases in turn, so each starts from the fill that the one before it
  // left.
  const Case cases[] = {{0.5f, 0.5f}, {1.2f, 1.0f}, {-0.1f, 0.0f}, {std::nanf(""), 0.0f}};
  auto image = Make<engine::Image>("loadingslider");
  for (const auto& c : cases) {
    image->set_fillAmount(c.set);
    EXPECT_EQ(image->fillAmount(), c.read) << c.set;
  }
}

TEST_F(ValueWidgets, NativeSizeTakesTheSpritesSize) {
  auto image = Make<engine::Image>("IconImg");
  image->SetNativeSize();  // no sprite: nothing to size by
  EXPECT_FALSE(image->GetComponent<engine::RectTransform>());
  image->sprite = {"coin", {64.0f, 48.0f}};
  // The object had no RectTransform a moment ago, so this call has to add one as well as set its
  // size.
  image->SetNativeSize();
  auto rect = image->GetComponent<engine::RectTransform>();
  ASSERT_TRUE(rect);
  EXPECT_EQ(rect->sizeDelta, engine::Vector2(64.0f, 48.0f));
}

TEST_F(ValueWidgets, ScrollPositionStaysWithinTheView) {
  auto scroll = Make<engine::ScrollRect>("LevelsScroll");
  int moves = 0;
  scroll->onValueChanged.AddListener([&] { ++moves; });
  scroll->set_horizontalNormalizedPosition(1.5f);
  scroll->set_verticalNormalizedPosition(-2.0f);
  // The horizontal position was already held to 1 by the 1.5 above, so this is no move and the
  // count stays at 2.
  scroll->set_horizontalNormalizedPosition(1.0f);
  EXPECT_EQ(scroll->normalizedPosition(), engine::Vector2(1.0f, 0.0f));
  EXPECT_EQ(moves, 2);
}

struct TextCase {
  const char* written;
  bool rich;
  const char* seen;
};

TEST(TextMarkup, RichTextHidesItsTagsAndPlainTextShowsEverything) {
  // With rich text on, a known tag is dropped in either letter case and a line break tag becomes a
  // newline. An unknown word in brackets, a bracket standing among spaces and a tag left unclosed
  // all stay as written.
  const TextCase cases[] = {
      {"<b>Sam</b>", true, "Sam"},
      {"<b>Sam</b>", false, "<b>Sam</b>"},
      {"<color=#FF0000>50</color> KM/H", true, "50 KM/H"},
      {"<COLOR=red>hot</COLOR>", true, "hot"},
      {"line<br>two", true, "line\ntwo"},
      {"a < b > c", true, "a < b > c"},
      {"<player>", true, "<player>"},
      {"unclosed <b", true, "unclosed <b"},
  };
  for (const auto& c : cases) {
    engine::Text text(c.written);
    text.richText = c.rich;
    EXPECT_EQ(text.visibleText(), c.seen) << c.written;
  }
}

}  // namespace
