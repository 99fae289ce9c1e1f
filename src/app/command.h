#pragma once

#include <optional>
#include <string>
#include <vector>

namespace app {

// One line of a play script, split into its verb and arguments. The last argument of `type`,
// `pref`, `text` and friends is the rest of the line, so texts may hold spaces.
struct Command {
  std::string verb;
  std::vector<std::string> args;
};

struct ParseResult {
  std::optional<Command> command;  // empty for a blank or comment line
  std::string error;               // set when the line cannot be parsed
};

ParseResult ParseLine(const std::string& line);

// A condition of `until` and `expect`: its kind and arguments, checked for arity.
struct Condition {
  std::string kind;
  std::vector<std::string> args;
};
// Takes a trailing timeout off the words of an `until` condition when there is one.
bool SplitTimeout(std::vector<std::string>& words, double& timeout);
std::optional<Condition> ParseCondition(const std::vector<std::string>& words, std::string& error);

// The command list `help` prints.
const char* HelpText();

}  // namespace app
