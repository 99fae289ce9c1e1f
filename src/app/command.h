#pragma once

#include <optional>
#include <string>
#include <vector>

namespace app {

// A condition of `until` and `expect`: its kind and arguments, checked for arity.
struct Condition {
  std::string kind;
  std::vector<std::string> args;
  double number = 0.0;  // the value of `timescale VALUE`
};

// One line of a play script, split into its verb and arguments. The last argument of `type`,
// `pref`, `text` and friends is the rest of the line, so texts may hold spaces. Number arguments
// are read once, here: what runs the command uses `numbers` and never converts a text again.
struct Command {
  std::string verb;
  std::vector<std::string> args;
  std::vector<double> numbers;         // the number arguments, in the order they are written
  std::optional<Condition> condition;  // until, expect
  std::optional<double> timeout;       // until's own time-out, when one is written
  std::string timeoutText;             // ... as written, for the message when it runs out
};

struct ParseResult {
  std::optional<Command> command;  // empty for a blank or comment line
  std::string error;               // set when the line cannot be parsed
};

ParseResult ParseLine(const std::string& line);

// Takes a trailing time-out off the words of an `until` condition when there is one, and gives
// its text (still to be read as a number).
bool SplitTimeout(std::vector<std::string>& words, std::string& timeout);
std::optional<Condition> ParseCondition(const std::vector<std::string>& words, std::string& error);

}  // namespace app
