#include "platform/support/event_log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/world_fixture.h"

namespace {

class EventLogTest : public testing_support::WorldTest {
 protected:
  EventLogTest() {
    dir = std::filesystem::temp_directory_path() /
          ("event_log_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
           "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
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
    engine::World next;
    auto& again = platform::EventLog::Of(next);
    ASSERT_TRUE(again.OpenFile(path));
    again.Write({{"event", "b"}, {"text", "bad \xff byte"}});
  }
  const auto lines = ReadLines(path);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], R"({"event":"a"})");
  EXPECT_EQ(nlohmann::json::parse(lines[1])["event"], "b");
}

TEST_F(EventLogTest, UnopenableFileIsLoggedAndLinesStayInMemory) {
  EXPECT_FALSE(log.OpenFile(dir / "missing" / "events.jsonl"));
  EXPECT_TRUE(Failed("cannot open"));
  log.Write({{"event", "a"}});
  ASSERT_EQ(log.Records().size(), 1u);
  EXPECT_EQ(log.Records()[0]["event"], "a");
}

}  // namespace
