#pragma once

// Samples for the layer check's own test: each file under src/ and bench/ here holds one refused
// include, but for the ones named fine_*.
#include "gameplay/truck.h"
