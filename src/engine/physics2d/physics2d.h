#pragma once

// Everything game code needs of the 2D contacts.
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/collision2d.h"
