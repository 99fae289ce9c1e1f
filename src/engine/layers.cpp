/*
 * Maps layer numbers 0 to 31 to names, and names back to numbers and bit masks.
 */
#include "engine/layers.h"

namespace engine {

Layers::Layers() {
  names_[0] = "Default";
  names_[1] = "TransparentFX";
  names_[2] = "Ignore Raycast";
  names_[4] = "Water";
  names_[5] = "UI";
}

void Layers::SetName(int layer, std::string name) {
  if (layer >= 0 && layer < 32) names_[static_cast<size_t>(layer)] = std::move(name);
}

const std::string& Layers::Name(int layer) const {
  static const std::string kNone;
  return layer >= 0 && layer < 32 ? names_[static_cast<size_t>(layer)] : kNone;
}

int Layers::NameToLayer(std::string_view name) const {
  // Unnamed slots hold empty strings, so an empty name would otherwise match the first of them.
  if (name.empty()) return -1;
  for (int i = 0; i < 32; ++i)
    if (names_[static_cast<size_t>(i)] == name) return i;
  return -1;
}

uint32_t Layers::GetMask(std::initializer_list<std::string_view> names) const {
  uint32_t mask = 0;
  // An unknown name gives -1, for which Bit is 0, so it adds nothing to the mask.
  for (auto n : names) mask |= Bit(NameToLayer(n));
  return mask;
}

}  // namespace engine
