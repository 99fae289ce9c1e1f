#pragma once

#include "engine/temp_dir.h"

namespace testing_support {

// Benchmarks use the same folder; it lives in the engine, since bench/ takes nothing from tests/.
using engine::TempDir;

}  // namespace testing_support
