// The data folder's files broken as a careless player or a failing disk breaks them: each case is
// said with its path, and the game refuses to start only where it could not keep progress.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <streambuf>

#include "app/program.h"
#include "engine/prefs_sqlite.h"
#include "engine/world.h"
#include "support/child_process.h"
#include "support/run_program.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing_support::RunTruckgame;
using testing_support::TempDir;

constexpr const char* kToTheMainMenu = "tap AcceptBtn\nuntil scene MainMenu 10\nquit\n";

TEST(BrokenFiles, EachIsSaidByPathAndTheGameGoesOnWhereItCanKeepProgress) {
  struct Case {
    const char* name;
    const char* file;
    std::function<void(const fs::path&)> make;
    int exitCode;
    const char* says;
  };
  const auto directory = [](const fs::path& p) { fs::create_directory(p); };
  const auto linkTo = [](const char* target) {
    return [target](const fs::path& p) { fs::create_symlink(target, p); };
  };
  const Case cases[] = {
      {"SettingsDirectory", "settings.json", directory, 0,
       "is a directory, not a file; it was ignored"},
      {"SettingsLinkToADevice", "settings.json", linkTo("/dev/zero"), 0,
       "is a device, not a file; it was ignored"},
      {"EventsDirectory", "events.jsonl", directory, 0,
       "is a directory, not a file; events are not recorded"},
      {"EventsLinkToAFullDevice", "events.jsonl", linkTo("/dev/full"), 0,
       "is a device, not a file; events are not recorded"},
      {"StoreDirectory", "prefs.sqlite3", directory, 1,
       "it is a directory, not a file; move it out of the way"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const fs::path data = dir / "data";
    fs::create_directories(data);
    c.make(data / c.file);
    const auto run = RunTruckgame(data, kToTheMainMenu);
    EXPECT_EQ(run.exitCode, c.exitCode) << run.output;
    EXPECT_THAT(run.output, HasSubstr("truckgame: "));
    EXPECT_THAT(run.output, HasSubstr("\"" + (data / c.file).string() + "\""));
    EXPECT_THAT(run.output, HasSubstr(c.says));
    if (c.exitCode == 0) {
      const auto again = RunTruckgame(data, "expect pref Privacy 1\n");
      EXPECT_EQ(again.exitCode, 0) << again.output;
    }
  }
}

// Serves a script in parts and runs a step between them, as the game reads its next line.
class ScriptInParts : public std::streambuf {
 public:
  ScriptInParts(std::vector<std::string> parts, std::function<void()> between)
      : parts_(std::move(parts)), between_(std::move(between)) {}

 protected:
  int_type underflow() override {
    if (next_ >= parts_.size()) return traits_type::eof();
    if (next_ > 0) between_();
    std::string& part = parts_[next_++];
    setg(part.data(), part.data(), part.data() + part.size());
    return traits_type::to_int_type(part[0]);
  }

 private:
  std::vector<std::string> parts_;
  std::function<void()> between_;
  size_t next_ = 0;
};

// The disk fills after the splash has switched the game's log off: the store's failures are
// still said, the run ends in failure, and what was written before is kept.
TEST(BrokenFiles, ADiskThatFillsMidRunIsSaidAfterTheLogIsOffAndEarlierProgressStays) {
  TempDir dir;
  const fs::path data = dir / "data";
  const auto child = testing_support::RunInChild([&](const testing_support::ChildChannel& parent) {
    signal(SIGXFSZ, SIG_IGN);
    ScriptInParts script(
        {"tap AcceptBtn\nuntil scene MainMenu 10\nuntil shown Profile 1\n",
         "type nameInputField Bob\ntype ageInputField 12\ntap Save\nwait 1\nquit\n"},
        [] {
          rlimit full{};
          getrlimit(RLIMIT_FSIZE, &full);
          full.rlim_cur = 1;
          setrlimit(RLIMIT_FSIZE, &full);
        });
    std::istream in(&script);
    app::Options options;
    options.dataDir = data;
    std::ostringstream out, err;
    const int code = app::RunGame(options, in, false, out, err);
    parent.Send("exit " + std::to_string(code) + "\n" + err.str() + out.str());
  });
  ASSERT_TRUE(child.exited) << child.output;
  EXPECT_THAT(child.output, HasSubstr("exit 1\n"));
  EXPECT_THAT(child.output, HasSubstr("truckgame: prefs: could not"));
  EXPECT_THAT(child.output, HasSubstr("could not be written and are lost"));

  engine::World next;
  ASSERT_EQ(engine::OpenPrefs(next, data), std::nullopt);
  EXPECT_EQ(engine::Prefs::Of(next).GetInt("Privacy"), 1);
  EXPECT_FALSE(engine::Prefs::Of(next).HasKey("PlayerName"));
}

}  // namespace
