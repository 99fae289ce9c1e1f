#pragma once

#include <iostream>

#include "app/options.h"

namespace app {

// Exit codes of the program.
enum ExitCode { kOk = 0, kFailed = 1, kUnparsable = 2 };

// Runs the game headless from its first scene, reading commands from `in` (a script, or the
// terminal when `interactive`), until the input ends or a quit.
int RunGame(const Options& options, std::istream& in, bool interactive, std::ostream& out,
            std::ostream& err);

}  // namespace app
