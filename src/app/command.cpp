#include "app/command.h"

#include <limits>
#include <map>

#include "app/help.h"
#include "app/number.h"

namespace app {

namespace {

std::string Trim(const std::string& s) {
  const auto b = s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return {};
  const auto e = s.find_last_not_of(" \t\r\n");
  return s.substr(b, e - b + 1);
}

// A word that opens with a double quote runs to the next one, spaces and all, and loses its
// quotes: `tap "AcceptBtn"` taps AcceptBtn, `type NameField "Big  Joe"` types Big  Joe.
constexpr char kQuote = '"';

bool StartsWord(const std::string& text, size_t i) {
  return i == 0 || text[i - 1] == ' ' || text[i - 1] == '\t';
}

// The end of the quoted word that opens at `open`, or npos when its quote is never closed.
size_t QuoteEnd(const std::string& text, size_t open) {
  return text.find(kQuote, open + 1);
}

// A rest-of-line text wholly in quotes loses them; one with quotes inside keeps them all.
std::string Unquoted(const std::string& text) {
  if (text.size() >= 2 && text.front() == kQuote && QuoteEnd(text, 0) == text.size() - 1)
    return text.substr(1, text.size() - 2);
  return text;
}

// Splits off `count` words; the remainder (if wanted) is kept whole as the last argument.
std::vector<std::string> Split(const std::string& text, size_t words, bool keepRest) {
  std::vector<std::string> out;
  size_t pos = 0;
  while (pos < text.size()) {
    const auto start = text.find_first_not_of(" \t", pos);
    if (start == std::string::npos) break;
    if (keepRest && out.size() == words) {
      out.push_back(Unquoted(Trim(text.substr(start))));
      break;
    }
    if (text[start] == kQuote) {
      const size_t close = QuoteEnd(text, start);
      // A quote that follows a closing one without a space opens no word of its own for the
      // comment check; here it may find no close. The rest is then one word, never a new start.
      if (close == std::string::npos) {
        out.push_back(text.substr(start));
        break;
      }
      out.push_back(text.substr(start + 1, close - start - 1));
      pos = close + 1;
      continue;
    }
    const auto end = text.find_first_of(" \t", start);
    out.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    pos = end == std::string::npos ? text.size() : end;
  }
  return out;
}

// Cuts a comment off the line: a '#' at the start of a word outside quotes begins one; inside a
// word or a quoted text it is part of it. False when a quote is never closed.
bool StripComment(std::string& line) {
  for (size_t i = 0; i < line.size(); ++i) {
    if (line[i] == kQuote && StartsWord(line, i)) {
      i = QuoteEnd(line, i);
      if (i == std::string::npos) return false;
    } else if (line[i] == '#' && StartsWord(line, i)) {
      line.erase(i);
      break;
    }
  }
  return true;
}

std::string Listed(const std::vector<std::string>& names) {
  std::string out;
  for (const auto& n : names) out += (out.empty() ? "" : ", ") + n;
  return out;
}

// The values a number argument may take; one outside is refused as a parse error.
struct Range {
  double min, max;
  const char* what;  // how the refusal names the range
};
constexpr Range kAnyNumber{-std::numeric_limits<double>::infinity(),
                           std::numeric_limits<double>::infinity(), ""};
// Game time a script may ask to pass in one command: from none to a day.
constexpr Range kSeconds{0.0, 86400.0, "a time from 0 to 86400 seconds"};
// A stick or a tilt, full one way to full the other.
constexpr Range kUnit{-1.0, 1.0, "a number from -1 to 1"};

// Reads argument `name` of `verb` within its range.
std::optional<double> ReadNumber(const std::string& verb, const char* name, const std::string& text,
                                 const Range& range, std::string& error) {
  const ParsedNumber n = ParseNumber(text);
  if (!n) {
    error = NumberError(verb, name, text, n.problem);
    return std::nullopt;
  }
  if (!(n.value >= range.min && n.value <= range.max)) {
    error = verb + ": " + name + " \"" + text + "\" is not " + range.what;
    return std::nullopt;
  }
  return n.value;
}

struct NumberArg {
  size_t position;
  const char* name;  // as the help names it
  Range range = kAnyNumber;
};

struct Shape {
  size_t min, max;    // argument counts
  size_t fixedWords;  // words before the rest-of-line argument
  bool rest;          // the last argument is the rest of the line
  std::vector<NumberArg> numbers = {};
};

const std::map<std::string, Shape>& Shapes() {
  static const std::map<std::string, Shape> shapes = {
      {"tap", {1, 1, 1, false}},
      {"type", {1, 2, 1, true}},
      {"slide", {2, 2, 2, false, {{1, "VALUE"}}}},
      {"press", {1, 1, 1, false}},
      {"release", {1, 1, 1, false}},
      {"hold", {2, 2, 2, false, {{1, "SECONDS", kSeconds}}}},
      {"drag", {3, 3, 3, false, {{1, "DX"}, {2, "DY"}}}},
      {"move", {2, 2, 2, false, {{0, "X", kUnit}, {1, "Y", kUnit}}}},
      {"tilt", {1, 1, 1, false, {{0, "X", kUnit}}}},
      {"wait", {1, 1, 1, false, {{0, "SECONDS", kSeconds}}}},
      {"until", {1, 64, 64, false}},
      {"expect", {1, 64, 64, false}},
      {"background", {0, 0, 0, false}},
      {"foreground", {0, 0, 0, false}},
      {"ads", {1, 1, 1, false}},
      {"look", {0, 0, 0, false}},
      {"state", {0, 0, 0, false}},
      {"prefs", {0, 1, 1, false}},
      {"events", {0, 0, 0, false}},
      {"quit", {0, 0, 0, false}},
      {"help", {0, 1, 1, false}},
      {"clock", {1, 1, 1, false, {{0, "HOURS"}}}},
  };
  return shapes;
}

}  // namespace

ParseResult ParseLine(const std::string& raw) {
  ParseResult result;
  std::string line = raw;
  if (!StripComment(line)) {
    result.error = "a quote \" is not closed";
    return result;
  }
  line = Trim(line);
  if (line.empty()) return result;
  const auto space = line.find_first_of(" \t");
  Command cmd;
  cmd.verb = line.substr(0, space);
  const std::string rest = space == std::string::npos ? "" : Trim(line.substr(space));
  auto it = Shapes().find(cmd.verb);
  if (it == Shapes().end()) {
    result.error = "unknown command \"" + cmd.verb + "\"; the commands: " + Listed(HelpCommands());
    return result;
  }
  const Shape& shape = it->second;
  cmd.args = Split(rest, shape.fixedWords, shape.rest);
  if (cmd.args.size() < shape.min || cmd.args.size() > shape.max) {
    result.error = cmd.verb + ": wrong number of arguments (try help)";
    return result;
  }
  for (const NumberArg& n : shape.numbers) {
    const auto value = ReadNumber(cmd.verb, n.name, cmd.args[n.position], n.range, result.error);
    if (!value) return result;
    cmd.numbers.push_back(*value);
  }
  if (cmd.verb == "until" || cmd.verb == "expect") {
    std::vector<std::string> words = cmd.args;
    std::string timeout;
    if (cmd.verb == "until" && SplitTimeout(words, timeout)) {
      cmd.timeout = ReadNumber("until", "TIMEOUT", timeout, kSeconds, result.error);
      if (!cmd.timeout) return result;
      cmd.timeoutText = timeout;
    }
    std::string error;
    cmd.condition = ParseCondition(words, error);
    if (!cmd.condition) {
      result.error = cmd.verb + ": " + error;
      return result;
    }
  }
  result.command = std::move(cmd);
  return result;
}

namespace {
// kind -> fixed words before an optional rest-of-line value, value wanted
const std::map<std::string, std::pair<size_t, bool>>& ConditionKinds() {
  static const std::map<std::string, std::pair<size_t, bool>> kinds = {
      // kind -> fixed words before an optional rest-of-line value, value wanted
      {"scene", {1, false}},     {"pref", {1, true}},   {"nopref", {1, false}},
      {"text", {1, true}},       {"shown", {1, false}}, {"hidden", {1, false}},
      {"timescale", {1, false}}, {"event", {1, false}},
  };
  return kinds;
}
}  // namespace

bool SplitTimeout(std::vector<std::string>& words, std::string& timeout) {
  if (words.empty()) return false;
  auto it = ConditionKinds().find(words[0]);
  if (it == ConditionKinds().end() || !LooksLikeNumber(words.back())) return false;
  const auto [fixed, valued] = it->second;
  // A valued condition keeps at least one word of value; an unvalued one has exactly its words.
  const size_t withTimeout = valued ? fixed + 3 : fixed + 2;
  if (valued ? words.size() < withTimeout : words.size() != withTimeout) return false;
  timeout = words.back();
  words.pop_back();
  return true;
}

std::optional<Condition> ParseCondition(const std::vector<std::string>& words, std::string& error) {
  if (words.empty()) {
    error = "a condition is missing";
    return std::nullopt;
  }
  auto it = ConditionKinds().find(words[0]);
  if (it == ConditionKinds().end()) {
    error = "unknown condition \"" + words[0] + "\"; the conditions: " + Listed(HelpConditions());
    return std::nullopt;
  }
  Condition c{words[0], {}};
  for (size_t i = 1; i < words.size(); ++i) c.args.push_back(words[i]);
  const auto [fixed, valued] = it->second;
  if (valued) {
    if (c.args.size() < fixed) {
      error = c.kind + ": wrong number of arguments";
      return std::nullopt;
    }
    // Join what follows the fixed words back into one value (it may hold spaces).
    std::string value;
    for (size_t i = fixed; i < c.args.size(); ++i) value += (i > fixed ? " " : "") + c.args[i];
    c.args.resize(fixed);
    c.args.push_back(value);
  } else if (c.args.size() != fixed) {
    error = c.kind + ": wrong number of arguments";
    return std::nullopt;
  }
  if (c.kind == "timescale") {
    const ParsedNumber n = ParseNumber(c.args[0]);
    if (!n) {
      error = NumberError("timescale", "VALUE", c.args[0], n.problem);
      return std::nullopt;
    }
    c.number = n.value;
  }
  return c;
}

}  // namespace app
