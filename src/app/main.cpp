// truckgame: the game, headless, driven by commands from a script or the terminal.
#include <signal.h>
#include <unistd.h>

#include <fstream>
#include <iostream>

#include "app/options.h"
#include "app/program.h"

int main(int argc, char** argv) {
  // A file size limit is then a write error that the store and the event log report and live
  // through, instead of a signal that ends the game before it can say what was lost.
  signal(SIGXFSZ, SIG_IGN);
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  auto options = app::ParseOptions(args, error);
  if (!options) {
    std::cerr << "truckgame: " << error << "\n" << app::UsageText();
    return app::kUnparsable;
  }
  if (options->help) {
    std::cout << app::UsageText();
    return app::kOk;
  }
  if (options->script.empty())
    return app::RunGame(*options, std::cin, isatty(0), std::cout, std::cerr);
  if (options->script == "-") return app::RunGame(*options, std::cin, false, std::cout, std::cerr);
  std::ifstream file(options->script);
  if (!file) {
    std::cerr << "truckgame: cannot read the script " << options->script << "\n";
    return app::kFailed;
  }
  return app::RunGame(*options, file, false, std::cout, std::cerr);
}
