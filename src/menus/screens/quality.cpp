#include "menus/screens/quality.h"

#include "menus/screens/option_images.h"
#include "state/save_data.h"

namespace game {

namespace {
// SaveData::Quality: 0 medium, 1 low, 2 high.
constexpr int kMedium = 0;
constexpr int kLow = 1;
constexpr int kHigh = 2;
}  // namespace

void Quality::OnEnable() {
  SetQualityUI();
}

void Quality::SetQualityUI() {
  const int q = SaveData::Quality;
  // Images in panel order low, medium, high; any value but low or high shows medium.
  const int shown = q == kHigh ? 2 : (q == kLow ? 0 : 1);
  ShowChosenOption({LowImg, MedImg, HighImg}, shown, SelectedSprite, UnSelectedSprite);
}

void Quality::LowSet() {
  Choose(kLow);
}

void Quality::MedSet() {
  Choose(kMedium);
}

void Quality::HighSet() {
  Choose(kHigh);
}

void Quality::Choose(int quality) {
  SaveData::Quality = quality;
  SetQualityUI();
}

}  // namespace game
