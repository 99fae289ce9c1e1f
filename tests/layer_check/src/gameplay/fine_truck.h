#pragma once

#include "engine/physics/rigidbody.h"
#include "services/ads.h"
#include "truck.h"
