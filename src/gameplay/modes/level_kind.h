#pragma once

namespace game {

// What a career level asks for follows from its number alone.
enum class LevelKind {
  TrashBags,         // 0, 3, 6, 9
  Dustbins,          // 1, 4, 7: the last dustbin completes the level
  DustbinsThenSite,  // 2, 5, 8: the last dustbin opens the garbage site, the site completes it
  None,              // any other number
};

constexpr LevelKind KindOfLevel(int level) {
  if (level < 0 || level > 9) return LevelKind::None;
  switch (level % 3) {
    case 0:
      return LevelKind::TrashBags;
    case 1:
      return LevelKind::Dustbins;
    default:
      return LevelKind::DustbinsThenSite;
  }
}

}  // namespace game
