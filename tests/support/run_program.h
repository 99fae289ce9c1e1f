#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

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

// A script, the exit code it must end with and words its output must hold.
struct ScriptCase {
  std::string script;
  int exitCode;
  std::string says;
};

// Runs each script on a fresh data folder under `scratch`.
inline void ExpectScripts(const std::filesystem::path& scratch,
                          const std::vector<ScriptCase>& cases) {
  int n = 0;
  for (const auto& c : cases) {
    const auto run = RunTruckgame(scratch / ("run" + std::to_string(n++)), c.script);
    EXPECT_EQ(run.exitCode, c.exitCode) << c.script << run.output;
    EXPECT_NE(run.output.find(c.says), std::string::npos) << c.script << run.output;
  }
}

}  // namespace testing_support
