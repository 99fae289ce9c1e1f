// Fuzz target for the script language: every line of the input goes through the command parser,
// every word through the number routine, the line through the escaping of printed text (nothing
// that could drive a terminal may come out), and the words of the first line through the program's
// option parser. None of them may crash, throw or hand the interpreter a number it cannot use.
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "app/command.h"
#include "app/number.h"
#include "app/options.h"
#include "app/printable_text.h"

namespace {

void Require(bool holds) {
  if (!holds) std::abort();
}

bool Usable(double value) {
  return std::isfinite(value) && std::fabs(value) <= FLT_MAX;
}

std::vector<std::string> Words(std::string_view line) {
  std::vector<std::string> words;
  size_t i = 0;
  while (i < line.size()) {
    const size_t start = line.find_first_not_of(" \t", i);
    if (start == std::string_view::npos) break;
    const size_t end = std::min(line.find_first_of(" \t", start), line.size());
    words.emplace_back(line.substr(start, end - start));
    i = end;
  }
  return words;
}

void CheckLine(const std::string& line) {
  const app::ParseResult result = app::ParseLine(line);
  Require(!(result.command && !result.error.empty()));
  if (!result.command) return;
  const app::Command& command = *result.command;
  for (double n : command.numbers) Require(Usable(n));
  if (command.verb == "until" || command.verb == "expect") Require(command.condition.has_value());
  if (command.condition) Require(Usable(command.condition->number));
  if (command.timeout) Require(*command.timeout >= 0.0 && *command.timeout <= 86400.0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  bool first = true;
  size_t start = 0;
  while (start <= input.size()) {
    const size_t end = std::min(input.find('\n', start), input.size());
    const std::string line(input.substr(start, end - start));
    CheckLine(line);
    for (const char c : app::Printable(line)) {
      const auto byte = static_cast<unsigned char>(c);
      Require(byte >= 0x20 && byte != 0x7F);
    }
    for (const std::string& word : Words(line)) {
      const app::ParsedNumber n = app::ParseNumber(word);
      Require(Usable(n.value));
      Require(!n || app::LooksLikeNumber(word));
      app::ParseWholeNumber(word, INT64_MIN, INT64_MAX);
    }
    if (first) {
      std::string error;
      app::ParseOptions(Words(line), error);
      first = false;
    }
    start = end + 1;
  }
  return 0;
}
