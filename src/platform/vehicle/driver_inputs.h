#pragma once

namespace vehicle {

// The driver's hands and feet: pedals 0..1, steering -1 (left) .. 1 (right).
struct DriverInputs {
  float throttleInput = 0.0f;
  float brakeInput = 0.0f;
  float steerInput = 0.0f;
  float handbrakeInput = 0.0f;
  float nosInput = 0.0f;

  void ReleaseAll() { *this = DriverInputs{}; }
  DriverInputs& driverInputs() { return *this; }
  const DriverInputs& driverInputs() const { return *this; }
};

}  // namespace vehicle
