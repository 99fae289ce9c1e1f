/*
 * Checks what LoadFile does with a settings file it cannot use: it returns a message with the path
 * and the reason, and no value is taken. One test walks a table of unusable files, each in a fresh
 * temporary directory. The other needs a user whom file permissions bind, so it loads the file in
 * a child process and compares the text sent back.
 */
#include "engine/settings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "support/child_process.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// What cannot be read as settings is ignored with a reason that names the file; nothing of it is
// taken. A missing file is no error.
TEST(SettingsFile, AFileThatCannotBeReadIsIgnoredWithItsPath) {
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> make;
    const char* says;  // empty: no problem
  };
  const Case cases[] = {
      {"Missing", [](const fs::path&) {}, ""},
      {"Directory", [](const fs::path& p) { fs::create_directory(p); }, "is a directory"},
      {"Pipe", [](const fs::path& p) { mkfifo(p.c_str(), 0644); }, "is a pipe"},
      {"LinkToADevice", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); },
       "is a device"},
      {"NotJson", [](const fs::path& p) { std::ofstream(p) << "store_url = x"; },
       "is not a JSON object"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::TempDir dir;
    const fs::path file = dir / "settings.json";
    c.make(file);
    engine::Settings settings;
    const std::string problem = settings.LoadFile(file);
    if (*c.says == '\0') {
      EXPECT_EQ(problem, "");
    } else {
      EXPECT_THAT(problem, HasSubstr(file.string()));
      EXPECT_THAT(problem, HasSubstr(c.says));
      EXPECT_THAT(problem, HasSubstr("ignored"));
    }
    EXPECT_FALSE(settings.Has("store_url"));
  }
}

TEST(SettingsFile, AFileThisUserMayNotReadIsIgnoredWithTheReason) {
  testing_support::TempDir dir;
  const fs::path file = dir / "settings.json";
  std::ofstream(file) << R"({"store_url": "https://example.com/x"})";
  // Replaces the whole mode, which leaves nobody with read permission. Root could read it all the
  // same, hence the plain user below.
  fs::permissions(file, fs::perms::owner_write);
  fs::permissions(dir.path(), fs::perms::all);
  const auto child = testing_support::RunInChild([&](const testing_support::ChildChannel& parent) {
    testing_support::BecomeAPlainUser();
    engine::Settings settings;
    // The suffix makes the exact comparison fail if a value was taken in spite of the message.
    parent.Send(settings.LoadFile(file) + (settings.Has("store_url") ? " (taken)" : ""));
  });
  ASSERT_TRUE(child.exited);
  EXPECT_EQ(child.output, "settings file \"" + file.string() +
                              "\" cannot be opened: Permission denied; it was ignored");
}

}  // namespace
