#pragma once

namespace engine {

// Smooth 2D gradient noise with values in 0..1 (0.5 on integer lattice points).
float PerlinNoise(float x, float y);

}  // namespace engine
