#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// The 32 named layers of a game and masks built from them.
class Layers {
 public:
  Layers();
  void SetName(int layer, std::string name);
  const std::string& Name(int layer) const;
  int NameToLayer(std::string_view name) const;  // -1 when unknown
  uint32_t GetMask(std::initializer_list<std::string_view> names) const;

  static constexpr uint32_t kEverything = 0xffffffffu;
  static constexpr uint32_t Bit(int layer) { return layer >= 0 && layer < 32 ? 1u << layer : 0u; }

 private:
  std::array<std::string, 32> names_;
};

}  // namespace engine
