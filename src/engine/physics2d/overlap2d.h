#pragma once

#include "engine/physics2d/collider2d.h"

namespace engine {

// Whether two outlines share a point (touching counts).
bool Overlap(const Collider2D::Outline& a, const Collider2D::Outline& b);

}  // namespace engine
