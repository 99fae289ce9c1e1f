/*
 * Keeps string settings in a map and merges JSON files into it. Loading opens, reads, parses and
 * checks the file, and touches the shared map only once all of that has passed, so a rejected file
 * leaves earlier values as they were. Lookups never insert, and a key stored with an empty value
 * still counts as present.
 */
#include "engine/settings.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <nlohmann/json.hpp>

#include "engine/regular_file.h"
#include "engine/world.h"

namespace engine {

std::string Settings::Get(std::string_view key, std::string_view defaultValue) const {
  auto it = values_.find(key);
  return it == values_.end() ? std::string(defaultValue) : it->second;
}

bool Settings::Has(std::string_view key) const {
  return values_.find(key) != values_.end();
}

void Settings::Set(std::string key, std::string value) {
  values_[std::move(key)] = std::move(value);
}

std::string Settings::LoadFile(const std::filesystem::path& file) {
  OpenedFile opened = OpenRegularFile(file, O_RDONLY);
  if (opened.missing) return {};
  if (!opened.file) return "settings file " + opened.problem + "; it was ignored";
  std::string text;
  char buffer[4096];
  for (;;) {
    const ssize_t n = read(opened.file.get(), buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0) {
      // A signal can interrupt the read before any byte arrives, so it is tried again.
      if (errno == EINTR) continue;
      return "settings file \"" + file.string() + "\" cannot be read: " + ErrorText(errno) +
             "; it was ignored";
    }
    text.append(buffer, static_cast<size_t>(n));
  }
  nlohmann::json doc = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (doc.is_discarded() || !doc.is_object())
    return "settings file " + file.string() + " is not a JSON object; it was ignored";
  // Collected apart from values_: for {"a":"1","b":2} the loop returns at b, and a is dropped with
  // it.
  std::map<std::string, std::string, std::less<>> read;
  for (auto it = doc.begin(); it != doc.end(); ++it) {
    if (!it.value().is_string())
      return "settings file " + file.string() + ": \"" + it.key() +
             "\" is not a string; the file was ignored";
    read[it.key()] = it.value().get<std::string>();
  }
  // Merges: keys from the file overwrite, and keys it lacks stay.
  for (auto& [k, v] : read) values_[k] = v;
  return {};
}

}  // namespace engine
