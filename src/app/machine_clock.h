#pragma once

#include "engine/device_clock.h"

namespace app {

// Sets the phone's clock to this machine's local time and UTC offset. Where the machine names no
// time zone the phone runs on UTC.
void SetFromMachine(engine::DeviceClock& clock);

}  // namespace app
