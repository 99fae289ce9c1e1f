#pragma once

#include "engine/physics/ray_shapes.h"
