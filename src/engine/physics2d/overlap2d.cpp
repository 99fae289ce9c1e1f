/*
 * Decides whether two outlines in world space share a point, with one test for each pairing of
 * circle and polygon. Polygon tests look at the edges and also at containment, because a shape
 * wholly inside another may meet none of its edges. The edge loops pair each point with the one
 * before it, starting from the last, which closes the outline.
 */
#include "engine/physics2d/overlap2d.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

using Outline = Collider2D::Outline;

float Cross(const Vector2& a, const Vector2& b) {
  return a.x * b.y - a.y * b.x;
}

// Checks only the bounding box of the segment, so p must already be known to lie on its line.
bool OnSegment(const Vector2& p, const Vector2& a, const Vector2& b) {
  return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
         p.y <= std::max(a.y, b.y);
}

// Two segments cross when each has its ends on opposite sides of the other. For (0,0)-(2,2) and
// (0,2)-(2,0), d1 to d4 are -4, 4, 4, -4.
bool SegmentsMeet(const Vector2& a, const Vector2& b, const Vector2& c, const Vector2& d) {
  const float d1 = Cross(d - c, a - c);
  const float d2 = Cross(d - c, b - c);
  const float d3 = Cross(b - a, c - a);
  const float d4 = Cross(b - a, d - a);
  if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0)))
    return true;
  // A zero means an end lies on the other's line, which is how touching and overlapping collinear
  // segments are caught.
  return (d1 == 0 && OnSegment(a, c, d)) || (d2 == 0 && OnSegment(b, c, d)) ||
         (d3 == 0 && OnSegment(c, a, b)) || (d4 == 0 && OnSegment(d, a, b));
}

// Crossing count, so concave outlines work too.
bool Inside(const Vector2& p, const std::vector<Vector2>& poly) {
  bool in = false;
  for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    const Vector2& a = poly[i];
    const Vector2& b = poly[j];
    // Flips for each edge crossed to the right of p. Comparing both ends with the same strict test
    // counts a shared corner once and skips level edges, which would divide by zero.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
  }
  return in;
}

float DistanceToSegment(const Vector2& p, const Vector2& a, const Vector2& b) {
  const Vector2 ab = b - a;
  const float len2 = glm::dot(ab, ab);
  // A zero-length edge is treated as the point a.
  const float t = len2 > 0 ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
  return glm::length(p - (a + ab * t));
}

bool CirclePolygon(const Outline& circle, const Outline& poly) {
  if (poly.points.empty()) return false;
  // A small circle deep inside a large polygon is within its radius of no edge.
  if (poly.points.size() >= 3 && Inside(circle.centre, poly.points)) return true;
  for (size_t i = 0, j = poly.points.size() - 1; i < poly.points.size(); j = i++)
    if (DistanceToSegment(circle.centre, poly.points[j], poly.points[i]) <= circle.radius)
      return true;
  return false;
}

bool PolygonPolygon(const Outline& a, const Outline& b) {
  if (a.points.empty() || b.points.empty()) return false;
  // Outlines of one or two points still take part here as a point or a segment; containment alone
  // needs three.
  for (size_t i = 0, j = a.points.size() - 1; i < a.points.size(); j = i++)
    for (size_t k = 0, l = b.points.size() - 1; k < b.points.size(); l = k++)
      if (SegmentsMeet(a.points[j], a.points[i], b.points[l], b.points[k])) return true;
  // No edges cross: one is wholly inside the other, or they are apart.
  return (b.points.size() >= 3 && Inside(a.points.front(), b.points)) ||
         (a.points.size() >= 3 && Inside(b.points.front(), a.points));
}

}  // namespace

bool Overlap(const Outline& a, const Outline& b) {
  if (a.circle && b.circle) return glm::length(a.centre - b.centre) <= a.radius + b.radius;
  if (a.circle) return CirclePolygon(a, b);
  if (b.circle) return CirclePolygon(b, a);
  return PolygonPolygon(a, b);
}

}  // namespace engine
