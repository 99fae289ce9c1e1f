#pragma once

#include <memory>

#include "engine/math.h"

namespace vehicle {

// The phone's accelerometer, in g along the screen's axes (x right, y up, z out of the screen).
// The program or a test installs one; without it the phone lies flat and still.
class Accelerometer {
 public:
  virtual ~Accelerometer() = default;
  virtual engine::Vector3 acceleration() const = 0;

  static void Install(std::shared_ptr<Accelerometer> source);
  static engine::Vector3 Read();
};

// A settable reading, for tests and the program's tilt command.
class FixedAccelerometer : public Accelerometer {
 public:
  engine::Vector3 value{0.0f, 0.0f, -1.0f};
  engine::Vector3 acceleration() const override { return value; }
};

}  // namespace vehicle
