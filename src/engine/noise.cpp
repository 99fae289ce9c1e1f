/*
 * Blends gradients from the four corners of the cell around a point. Hash picks each corner's
 * gradient from the permutation, Grad takes its dot product with the offset from that corner, and
 * Fade weights the blend. The table is constant, so calls share no changing state.
 */
#include "engine/noise.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

namespace {

// A fixed permutation, so the noise is the same on every run and every machine.
constexpr std::array<int, 256> kPerm = [] {
  std::array<int, 256> p{};
  for (int i = 0; i < 256; ++i) p[i] = i;
  unsigned s = 1234567u;
  // Each step swaps two entries, so every value 0..255 stays in the table exactly once.
  for (int i = 255; i > 0; --i) {
    s = s * 1103515245u + 12345u;
    const int j = static_cast<int>((s >> 16) % static_cast<unsigned>(i + 1));
    const int t = p[i];
    p[i] = p[j];
    p[j] = t;
  }
  return p;
}();

int Hash(int x, int y) {
  return kPerm[(kPerm[x & 255] + y) & 255];
}

float Fade(float t) {
  // The slope is zero at 0 and 1, which hides the seams between cells.
  return t * t * t * (t * (t * 6 - 15) + 10);
}

float Grad(int h, float x, float y) {
  switch (h & 7) {
    case 0:
      return x + y;
    case 1:
      return -x + y;
    case 2:
      return x - y;
    case 3:
      return -x - y;
    case 4:
      return x;
    case 5:
      return -x;
    case 6:
      return y;
    default:
      return -y;
  }
}

}  // namespace

float PerlinNoise(float x, float y) {
  const float fx = std::floor(x), fy = std::floor(y);
  // The pattern repeats every 256 units; the mask also takes cell -1 to 255.
  const int xi = static_cast<int>(static_cast<long>(fx) & 255);
  const int yi = static_cast<int>(static_cast<long>(fy) & 255);
  const float dx = x - fx, dy = y - fy;
  const float u = Fade(dx), v = Fade(dy);
  const float n00 = Grad(Hash(xi, yi), dx, dy);
  const float n10 = Grad(Hash(xi + 1, yi), dx - 1, dy);
  const float n01 = Grad(Hash(xi, yi + 1), dx, dy - 1);
  const float n11 = Grad(Hash(xi + 1, yi + 1), dx - 1, dy - 1);
  const float nx0 = n00 + u * (n10 - n00);
  const float nx1 = n01 + u * (n11 - n01);
  const float n = nx0 + v * (nx1 - nx0);  // about -1..1
  return std::clamp(0.5f + 0.5f * n, 0.0f, 1.0f);
}

}  // namespace engine
