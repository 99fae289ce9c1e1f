#pragma once

// Everything game code needs of the engine core in one include.
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/math.h"
#include "engine/noise.h"
#include "engine/random.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/world.h"
