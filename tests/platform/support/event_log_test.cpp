/*
 * Exercises the event log bound to a test world against real files in a fresh temporary directory.
 * Each test opens a path, writes JSON objects, then reads back the file's lines or the records the
 * log holds in memory. Failure messages are read from the world's captured failures. The
 * size-limit test runs its writes in a child process, because a resource limit and an ignored
 * signal apply to a whole process.
 */
#include "platform/support/event_log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

#include <filesystem>
#include <fstream>

#include "support/child_process.h"
#include "support/world_fixture.h"

namespace {

class EventLogTest : public testing_support::WorldTest {
 protected:
  EventLogTest() {
    dir = std::filesystem::temp_directory_path() /
          ("event_log_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
           "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Opening a log appends, so a directory left by an earlier run with the same seed and test
    // name would add its old lines to the ones counted here.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  ~EventLogTest() override { std::filesystem::remove_all(dir); }

  static std::vector<std::string> ReadLines(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
  }

  std::filesystem::path dir;
  platform::EventLog& log = platform::EventLog::Of(world);
};

TEST_F(EventLogTest, FileGetsOneObjectALineAppendedAcrossRuns) {
  const auto path = dir / "events.jsonl";
  ASSERT_TRUE(log.OpenFile(path));
  log.Write({{"event", "a"}});
  {
    // The second world stands for the next run; finding both lines afterwards proves that opening
    // an existing file does not truncate it.
    engine::World next;
    auto& again = platform::EventLog::Of(next);
    ASSERT_TRUE(again.OpenFile(path));
    // The byte 0xff cannot occur in UTF-8, yet the line must still parse as JSON. Only "event" is
    // compared, so what becomes of the bad byte is left open.
    again.Write({{"event", "b"}, {"text", "bad \xff byte"}});
  }
  const auto lines = ReadLines(path);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], R"({"event":"a"})");
  EXPECT_EQ(nlohmann::json::parse(lines[1])["event"], "b");
}

TEST_F(EventLogTest, UnopenableFileIsLoggedAndLinesStayInMemory) {
  EXPECT_FALSE(log.OpenFile(dir / "missing" / "events.jsonl"));
  EXPECT_TRUE(Failed("cannot be opened"));
  log.Write({{"event", "a"}});
  ASSERT_EQ(log.Records().size(), 1u);
  EXPECT_EQ(log.Records()[0]["event"], "a");
}

TEST_F(EventLogTest, WhatIsNoFileIsRefusedByNameAndTheGameGoesOn) {
  struct Case {
    const char* name;
    std::function<void(const std::filesystem::path&)> make;
    const char* says;
  };
  const Case cases[] = {
      {"Directory", [](const auto& p) { std::filesystem::create_directory(p); }, "a directory"},
      {"LinkToADevice", [](const auto& p) { std::filesystem::create_symlink("/dev/full", p); },
       "a device"},
      {"Pipe", [](const auto& p) { mkfifo(p.c_str(), 0644); }, "a pipe"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto path = dir / c.name;
    c.make(path);
    // Without clearing, a message from the previous case could satisfy the checks for this one.
    world.failures().ClearCaptured();
    EXPECT_FALSE(log.OpenFile(path));
    EXPECT_TRUE(Failed("\"" + path.string() + "\" is " + c.says));
    EXPECT_TRUE(Failed("events are not recorded in it"));
    log.Write({{"event", c.name}});
    EXPECT_EQ(log.Records().back()["event"], c.name);
  }
}

// A full disk as the kernel shows it: writes past a size refused. The line that did not fit is
// taken back out whole, the failure is said once, and so is the recovery.
TEST_F(EventLogTest, AFailedWriteIsSaidOnceAndLeavesNoHalfLine) {
  const auto path = dir / "events.jsonl";
  const auto child = testing_support::RunInChild([&](const testing_support::ChildChannel& parent) {
    if (!log.OpenFile(path)) throw std::runtime_error("cannot open the event log");
    log.Write({{"event", "before"}});
    // Writing past the limit raises SIGXFSZ, which ends the process by default. Ignored, the write
    // fails with an error instead, the "File too large" looked for below.
    signal(SIGXFSZ, SIG_IGN);
    rlimit limits{};
    getrlimit(RLIMIT_FSIZE, &limits);
    rlimit tight = limits;
    // With the 19 bytes of {"event":"before"} and its newline on disk, the limit becomes 29, so a
    // longer line fits only in part. Only the soft limit is lowered, which lets it be raised again
    // afterwards.
    tight.rlim_cur = std::filesystem::file_size(path) + 10;
    setrlimit(RLIMIT_FSIZE, &tight);
    log.Write({{"event", "lost one, longer than ten bytes"}});
    log.Write({{"event", "lost two, longer than ten bytes"}});
    setrlimit(RLIMIT_FSIZE, &limits);
    log.Write({{"event", "after"}});
    for (const auto& e : world.failures().Captured()) parent.Send(e.text + "\n");
  });
  ASSERT_TRUE(child.exited) << child.output;
  EXPECT_EQ(ReadLines(path),
            (std::vector<std::string>{R"({"event":"before"})", R"({"event":"after"})"}));
  EXPECT_THAT(child.output,
              testing::HasSubstr("writing \"" + path.string() + "\" failed (File too large)"));
  EXPECT_THAT(child.output, testing::HasSubstr("works again; 2 event(s) are missing from it"));
  // Each captured failure is sent with one newline, so two newlines mean one report for both lost
  // writes and one for the recovery.
  EXPECT_EQ(std::count(child.output.begin(), child.output.end(), '\n'), 2) << child.output;
}

}  // namespace
