#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace testing_support {

struct ProgramRun {
  int exitCode = -1;
  std::string output;
};

// Runs the real truckgame binary on a script text with a data folder, as a player's terminal
// would, and collects what it printed.
inline ProgramRun RunTruckgame(const std::filesystem::path& dataDir, const std::string& script,
                               const std::string& extraArgs = "") {
  const auto scriptFile = dataDir.parent_path() / (dataDir.filename().string() + ".play");
  std::ofstream(scriptFile) << script;
  const std::string command = std::string(TRUCKGAME_BIN) + " --data '" + dataDir.string() +
                              "' --script '" + scriptFile.string() + "' " + extraArgs + " 2>&1";
  ProgramRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  std::array<char, 4096> buffer{};
  size_t n;
  while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
    run.output.append(buffer.data(), n);
  const int status = pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::filesystem::remove(scriptFile);
  return run;
}

}  // namespace testing_support
