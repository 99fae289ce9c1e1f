// The store's fault paths, each for real: files broken on disk, writes the kernel refuses, a
// second process, and a process killed in the middle of its run.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include "engine/prefs_log_owner.h"
#include "engine/prefs_sqlite.h"
#include "engine/world.h"
#include "support/child_process.h"
#include "support/temp_dir.h"
#include "support/wall_clock.h"

using engine::Prefs;
using testing::HasSubstr;
using testing_support::ChildChannel;
using testing_support::kCommitWindowSeconds;
using testing_support::RunInChild;
using testing_support::TempDir;
using testing_support::WallClockOf;

namespace fs = std::filesystem;

namespace {

constexpr double kFrame = 1.0 / 60.0;

// The buffer is sized by fs::file_size, which throws if the file is missing, so a test that
// expects a file stops here instead of comparing an empty string. Binary mode and the explicit
// length keep zero bytes, so two results can be compared byte for byte.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::string bytes(fs::file_size(path), '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return bytes;
}

// The stream is a temporary: it is flushed and closed at the end of the statement, so the bytes
// are in the file before the caller's next line. Writing a std::string uses its length, so zero
// bytes inside it are written too.
void WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::vector<std::string> FilesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  // Directory iteration has no defined order; sorting keeps the results and the failure messages
  // the same from run to run.
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<std::string> FilesMatching(const fs::path& folder, const std::regex& name) {
  std::vector<std::string> names;
  for (const std::string& file : FilesIn(folder))
    if (std::regex_match(file, name)) names.push_back(file);
  return names;
}

std::vector<std::string> CorruptCopiesIn(const fs::path& folder) {
  // Eight digits, T, six digits, Z, then perhaps a counter such as "-1" for a stamp already taken.
  // A log moved along with its store ends in "-wal" and does not match, so a store and its log
  // count as one copy.
  static const std::regex name(R"(prefs\.sqlite3\.corrupt-\d{8}T\d{6}Z(-\d+)?)");
  return FilesMatching(folder, name);
}

// One line per captured entry, as "level: text". RefusedWrites counts the text "error: prefs:
// could not" in this output, so changing the format here changes what that test finds.
std::string LogOf(const engine::World& world) {
  std::string text;
  for (const auto& entry : world.failures().Captured())
    text += std::string(engine::ToString(entry.level)) + ": " + entry.text + "\n";
  return text;
}

// A store that a previous run left behind with `keys` values in it, closed properly.
void LeaveStore(const fs::path& folder, int keys) {
  // The world closes the store as it leaves this function, so a caller may cut or edit the file
  // straight away. A failed ASSERT here returns from this function alone, not from the calling
  // test.
  engine::World world;
  ASSERT_EQ(engine::OpenPrefs(world, folder), std::nullopt);
  // Each value is 200 copies of one letter, going round after 26 keys. With 200 keys that is
  // 40,000 bytes of values, enough to spread over many pages.
  for (int i = 0; i < keys; ++i)
    Prefs::Of(world).SetString("Key" + std::to_string(i), std::string(200, 'a' + i % 26));
}

// One way to break a store. The name becomes the end of the test's name, so it must be unique and
// made of letters, digits or underscores; make must leave a prefs.sqlite3 in the folder, because
// the test reads it at once.
struct BrokenFile {
  const char* name;
  std::function<void(const fs::path& folder)> make;
};
// gtest finds this by argument type when it prints a parameter; without it a failure would show
// the raw bytes of the struct.
void PrintTo(const BrokenFile& file, std::ostream* out) {
  *out << file.name;
}

class BrokenStoreFile : public testing::TestWithParam<BrokenFile> {};

TEST_P(BrokenStoreFile, IsMovedAsideWhole_LoggedAndAFreshStoreStarts) {
  TempDir folder;
  GetParam().make(folder.path());
  // The broken bytes are read before the open, since the open moves the file away and puts a new
  // store under the same name.
  const std::string original = ReadFile(folder / "prefs.sqlite3");
  const bool hadLog = fs::exists(folder / "prefs.sqlite3-wal");
  const std::string originalLog = hadLog ? ReadFile(folder / "prefs.sqlite3-wal") : "";
  {
    engine::World world;
    world.failures().StartCapture();
    // A broken store is no reason to refuse: the open succeeds, the values start empty, and the
    // loss shows up only in the captured failures.
    ASSERT_EQ(engine::OpenPrefs(world, folder.path()), std::nullopt);
    EXPECT_TRUE(Prefs::Of(world).values().empty());
    EXPECT_TRUE(world.failures().Contains("is not a readable store")) << LogOf(world);
    EXPECT_TRUE(world.failures().Contains("prefs.sqlite3.corrupt-")) << LogOf(world);
    // No frame, save or quit follows, so the world's own close at the end of this block has to
    // write the value that the next launch reads as 25.
    Prefs::Of(world).SetInt("Coins", 25);
  }
  const auto copies = CorruptCopiesIn(folder.path());
  ASSERT_EQ(copies.size(), 1u) << testing::PrintToString(FilesIn(folder.path()));
  EXPECT_EQ(ReadFile(folder / copies[0]), original);
  // The log keeps its store's new name with "-wal" after it, which is the name SQLite looks for
  // beside a database, so the pair still belongs together.
  if (hadLog) {
    EXPECT_EQ(ReadFile(folder / (copies[0] + "-wal")), originalLog);
  }

  engine::World next;
  ASSERT_EQ(engine::OpenPrefs(next, folder.path()), std::nullopt);
  EXPECT_EQ(Prefs::Of(next).GetInt("Coins"), 25);
}

INSTANTIATE_TEST_SUITE_P(
    Files, BrokenStoreFile,
    testing::Values(BrokenFile{"Garbage",
                               [](const fs::path& folder) {
                                 // The pattern is the same in each run: the bytes start 0, 138, 25
                                 // (7919 % 251 = 138, 15838 % 251 = 25), which is not the text
                                 // that a SQLite file begins with.
                                 std::string bytes(8192, '\0');
                                 for (size_t i = 0; i < bytes.size(); ++i)
                                   bytes[i] = char(i * 7919 % 251);
                                 WriteFile(folder / "prefs.sqlite3", bytes);
                               }},
                    BrokenFile{"GarbageWithAWriteAheadLog",
                               [](const fs::path& folder) {
                                 WriteFile(folder / "prefs.sqlite3",
                                           "this is no database, only words");
                                 WriteFile(folder / "prefs.sqlite3-wal", "and no log either");
                               }},
                    BrokenFile{"Truncated",
                               [](const fs::path& folder) {
                                 // The first page survives the cut, so the file still looks like a
                                 // database, but pages that its tree points to are gone. The
                                 // damage shows only when the rows are read.
                                 LeaveStore(folder, 200);
                                 const fs::path file = folder / "prefs.sqlite3";
                                 fs::resize_file(file, fs::file_size(file) / 2);
                               }},
                    BrokenFile{"HeaderOnly",
                               [](const fs::path& folder) {
                                 LeaveStore(folder, 50);
                                 const fs::path file = folder / "prefs.sqlite3";
                                 // A SQLite header is 100 bytes long, so what remains is a valid
                                 // header with no page content behind it.
                                 fs::resize_file(file, 100);
                               }},
                    BrokenFile{"AnotherSchema",
                               [](const fs::path& folder) {
                                 // This file is a healthy database with no prefs table in it.
                                 // Being readable by SQLite is not enough to be a store, so it
                                 // takes the same way as garbage.
                                 sqlite3* db = nullptr;
                                 sqlite3_open((folder / "prefs.sqlite3").c_str(), &db);
                                 sqlite3_exec(db,
                                              "CREATE TABLE scores(name TEXT, points INTEGER);"
                                              "INSERT INTO scores VALUES('a', 1);",
                                              nullptr, nullptr, nullptr);
                                 sqlite3_close(db);
                               }}),
    [](const testing::TestParamInfo<BrokenFile>& file) { return file.param.name; });

// Two short rounds normally fall within one second and so get the same time stamp, where a plain
// rename would replace the first copy. If the clock does tick between them, the names differ
// anyway and the test still holds.
TEST(BrokenStoreFiles, ASecondBreakInTheSameSecondKeepsTheFirstCopy) {
  TempDir folder;
  for (const char* bytes : {"first broken file", "second broken file"}) {
    WriteFile(folder / "prefs.sqlite3", bytes);
    engine::World world;
    ASSERT_EQ(engine::OpenPrefs(world, folder.path()), std::nullopt);
    world.Frame(kFrame);
    world.Quit();
    // The fresh store that took the broken file's place is removed, so the next round starts from
    // a new broken file.
    fs::remove(folder / "prefs.sqlite3");
  }
  std::vector<std::string> contents;
  for (const auto& copy : CorruptCopiesIn(folder.path()))
    contents.push_back(ReadFile(folder / copy));
  EXPECT_THAT(contents, testing::UnorderedElementsAre("first broken file", "second broken file"));
}

TEST(StoreFaults, StoredValuesThatDoNotFitTheirTypeAreLeftOutWithAWarning) {
  TempDir folder;
  LeaveStore(folder.path(), 1);
  sqlite3* db = nullptr;
  sqlite3_open((folder / "prefs.sqlite3").c_str(), &db);
  // These rows go in through SQLite because the setters take an int or a float and could not make
  // them. 9999999999 is above the largest int, 2147483647; 'seven' is text under the kind used for
  // ints; 1e300 is beyond the largest float, about 3.4e38; and kind 9 is none that the store
  // knows.
  sqlite3_exec(db,
               "INSERT INTO prefs VALUES('TooBig', 0, 9999999999);"
               "INSERT INTO prefs VALUES('TextAsInt', 0, 'seven');"
               "INSERT INTO prefs VALUES('BeyondFloat', 1, 1e300);"
               "INSERT INTO prefs VALUES('NoSuchKind', 9, 1);",
               nullptr, nullptr, nullptr);
  sqlite3_close(db);

  engine::World world;
  world.failures().StartCapture();
  ASSERT_EQ(engine::OpenPrefs(world, folder.path()), std::nullopt);
  // One bad row costs that row alone: Key0 from LeaveStore is still there, the four others are
  // summed up in one warning, and the file is not treated as broken.
  EXPECT_THAT(Prefs::Of(world).values(), testing::ElementsAre(testing::Key("Key0")));
  EXPECT_TRUE(world.failures().Contains("ignored 4 stored value(s)")) << LogOf(world);
  EXPECT_TRUE(CorruptCopiesIn(folder.path()).empty());

  // Deleting such a key removes the row, so the next launch has nothing to warn about.
  for (const char* key : {"TooBig", "TextAsInt", "BeyondFloat", "NoSuchKind"})
    Prefs::Of(world).DeleteKey(key);
  world.Quit();
}

TEST(StoreFaults, DeletedUnfitValuesAreGoneAtTheNextLaunch) {
  TempDir folder;
  LeaveStore(folder.path(), 1);
  sqlite3* db = nullptr;
  sqlite3_open((folder / "prefs.sqlite3").c_str(), &db);
  sqlite3_exec(db, "INSERT INTO prefs VALUES('TextAsInt', 0, 'seven');", nullptr, nullptr, nullptr);
  sqlite3_close(db);
  {
    engine::World world;
    ASSERT_EQ(engine::OpenPrefs(world, folder.path()), std::nullopt);
    // The load left this key out, so it is not among the values in memory. The delete must reach
    // the table all the same; if absent keys were skipped, the row would stay and the warning
    // would return at each launch.
    Prefs::Of(world).DeleteKey("TextAsInt");
    world.Frame(kFrame);
    world.Quit();
  }
  engine::World world;
  world.failures().StartCapture();
  ASSERT_EQ(engine::OpenPrefs(world, folder.path()), std::nullopt);
  EXPECT_FALSE(world.failures().Contains("ignored")) << LogOf(world);
}

// The kernel refuses every write past the first byte of any file, as on a full disk. SQLite
// rolls back; the store keeps the changes, says so once, and writes them at the first commit
// after the disk is back.
enum class RetryBy { NextCommit, Save };
// Gives both the end of the test's name and the text that PrintTo shows for a failed parameter.
const char* NameOf(RetryBy by) {
  return by == RetryBy::NextCommit ? "NextCommit" : "Save";
}
void PrintTo(RetryBy by, std::ostream* out) {
  *out << NameOf(by);
}

class RefusedWrites : public testing::TestWithParam<RetryBy> {};

TEST_P(RefusedWrites, AreSaidOnceKeptInMemoryAndWrittenAtTheNextCommitOrSave) {
  TempDir folder;
  const RetryBy retry = GetParam();
  // The file size limit, the ignored signal and the kill act on a whole process, so this part runs
  // in a child and reports back as text.
  const auto child = RunInChild([&](const ChildChannel& parent) {
    engine::World world;
    // Capture starts before the open so that the log sent at the end covers the whole run.
    world.failures().StartCapture();
    // A gtest failure recorded in the child would not count in the parent. Throwing means the kill
    // at the end is not reached, and the parent's check for SIGKILL then fails.
    if (auto error = engine::OpenPrefs(world, folder.path(), WallClockOf(world)))
      throw std::runtime_error(*error);
    Prefs& prefs = Prefs::Of(world);
    prefs.SetInt("Before", 1);
    // A whole window passes while writes still work, so "Before" is on disk and deleting it later
    // has a stored row to remove.
    world.Frame(kCommitWindowSeconds);

    // By default this signal ends the process at the first write over the limit. Once it is
    // ignored, the write fails with an error instead, and that is what SQLite gets to see.
    signal(SIGXFSZ, SIG_IGN);
    rlimit limits{};
    getrlimit(RLIMIT_FSIZE, &limits);
    rlimit tiny = limits;
    // Only the soft limit goes down. The hard limit stays as it was, so the process may raise the
    // soft one again further on without special rights.
    tiny.rlim_cur = 1;
    setrlimit(RLIMIT_FSIZE, &tiny);
    prefs.SetInt("During", 2);
    world.Frame(kCommitWindowSeconds);
    // A second failing commit, now with a new key and a delete on top of the change still waiting.
    // It must add to what is kept without a second error in the log.
    prefs.SetString("During2", "x");
    prefs.DeleteKey("Before");
    world.Frame(kCommitWindowSeconds);
    parent.Send("read while failing: " + std::to_string(prefs.GetInt("During")) + "\n");
    setrlimit(RLIMIT_FSIZE, &limits);

    // The two ways back differ in what starts them: a new change followed by a window, or a Save
    // with nothing new set, which has to pick up the waiting changes by itself.
    if (retry == RetryBy::NextCommit) {
      prefs.SetInt("After", 3);
      world.Frame(kCommitWindowSeconds);
    } else {
      prefs.Save();
    }
    // The captured log lives in the child's memory and would be lost with it, so it is sent before
    // the kill.
    parent.Send(LogOf(world));
    // No orderly close that could hide a change still waiting: what is on disk now is all.
    kill(getpid(), SIGKILL);
  });
  ASSERT_EQ(child.signal, SIGKILL) << child.output;
  EXPECT_THAT(child.output, HasSubstr("read while failing: 2"));
  const std::regex failures("error: prefs: could not");
  // The distance between the first match and the end iterator is the number of matches. Two
  // commits failed, yet one error is expected.
  EXPECT_EQ(std::distance(std::sregex_iterator(child.output.begin(), child.output.end(), failures),
                          std::sregex_iterator()),
            1)
      << child.output;
  EXPECT_THAT(child.output, HasSubstr("kept in memory and written again"));
  EXPECT_THAT(child.output, HasSubstr("after the earlier failure"));

  engine::World next;
  ASSERT_EQ(engine::OpenPrefs(next, folder.path()), std::nullopt);
  Prefs& prefs = Prefs::Of(next);
  // The delete made while writes failed is carried out too, not just the two values that were set.
  EXPECT_FALSE(prefs.HasKey("Before"));
  EXPECT_EQ(prefs.GetInt("During"), 2);
  EXPECT_EQ(prefs.GetString("During2"), "x");
  // The Save variant never sets "After", so reading it there gives the default, 0.
  EXPECT_EQ(prefs.GetInt("After"), retry == RetryBy::NextCommit ? 3 : 0);
}

INSTANTIATE_TEST_SUITE_P(Retries, RefusedWrites,
                         testing::Values(RetryBy::NextCommit, RetryBy::Save),
                         [](const testing::TestParamInfo<RetryBy>& by) {
                           return NameOf(by.param);
                         });

TEST(StoreFaults, ASecondProcessOnTheSameFolderIsRefusedAndTheFirstGoesOn) {
  TempDir folder;
  // This world stays open to the end of the test, so it holds the folder while the child tries to
  // open it.
  engine::World world;
  ASSERT_EQ(engine::OpenPrefs(world, folder.path()), std::nullopt);
  Prefs::Of(world).SetInt("Coins", 70);
  world.Frame(kFrame);

  const auto child = RunInChild([&](const ChildChannel& parent) {
    engine::World second;
    const auto error = engine::OpenPrefs(second, folder.path());
    parent.Send(error ? *error : "opened");
  });
  ASSERT_TRUE(child.exited) << child.output;
  // The message names the folder by its absolute path and the process that holds it, here the
  // parent, so a player can find the other game.
  EXPECT_THAT(child.output, HasSubstr("already using the data folder \"" +
                                      fs::absolute(folder.path()).string() + "\""));
  EXPECT_THAT(child.output, HasSubstr("(pid " + std::to_string(getpid()) + ")"));

  Prefs::Of(world).SetInt("Coins", 80);
  world.Frame(kFrame);
  // The refusal has to come before the second process touches the store: nothing was moved aside,
  // and the lock file still holds the first process's pid, so the child did not write its own.
  EXPECT_TRUE(CorruptCopiesIn(folder.path()).empty());
  EXPECT_EQ(ReadFile(folder / "data.lock"), std::to_string(getpid()) + "\n");
}

TEST(StoreFaults, ADataFolderThatCannotBeMadeIsRefusedByName) {
  TempDir folder;
  // A plain file already has the folder's name, so no directory can be made there and no store can
  // be opened inside it.
  WriteFile(folder / "taken", "a file where the folder should be");
  engine::World world;
  const auto error = engine::OpenPrefs(world, folder / "taken");
  ASSERT_TRUE(error.has_value());
  EXPECT_THAT(*error, HasSubstr((folder / "taken").string()));
}

TEST(StoreFaults, AStoreThatIsNotAPlainFileIsRefusedByNameAndLeftAsItIs) {
  struct Case {
    const char* name;
    std::function<void(const fs::path& store)> make;
    const char* says;
  };
  // A link is refused even where it leads to an ordinary file. /dev/full is a device that fails
  // each write as a full disk does, so a store behind it could not keep anything.
  const Case cases[] = {
      {"Directory", [](const fs::path& store) { fs::create_directory(store); }, "a directory"},
      {"LinkToADevice", [](const fs::path& store) { fs::create_symlink("/dev/full", store); },
       "a symbolic link"},
      {"LinkToAFile",
       [](const fs::path& store) {
         WriteFile(store.string() + ".elsewhere", "");
         fs::create_symlink(store.string() + ".elsewhere", store);
       },
       "a symbolic link"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets its own folder, so one case's leftovers cannot decide the next.
    TempDir folder;
    const fs::path store = folder / "prefs.sqlite3";
    c.make(store);
    engine::World world;
    const auto error = engine::OpenPrefs(world, folder.path());
    ASSERT_TRUE(error.has_value());
    EXPECT_THAT(*error, HasSubstr("\"" + store.string() + "\""));
    EXPECT_THAT(*error, HasSubstr(c.says));
    // symlink_status looks at the link itself, where a plain exists would follow it to its target.
    // The check is that the entry is still in place after the refusal.
    EXPECT_TRUE(fs::exists(fs::symlink_status(store)));
    EXPECT_TRUE(CorruptCopiesIn(folder.path()).empty());
  }
}

// A store the game may read but not write (another owner's file, a read-only one) would lose every
// change in silence: the game refuses to start on it instead, and the file keeps its values.
TEST(StoreFaults, AStoreThisUserCannotWriteOrReadIsRefusedAndKeepsItsValues) {
  struct Case {
    const char* name;
    fs::perms perms;
    const char* says;
  };
  // The first file can be read, so its refusal has to come from a check on writing. The second
  // cannot be read at all, and the error carries the system's own words.
  const Case cases[] = {
      {"ReadOnly", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read,
       "does not start"},
      {"Unreadable", fs::perms::none, "(Permission denied)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir folder;
    {
      engine::World world;
      ASSERT_EQ(engine::OpenPrefs(world, folder.path()), std::nullopt);
      Prefs::Of(world).SetInt("Coins", 40);
      world.Quit();
    }
    const fs::path store = folder / "prefs.sqlite3";
    // The folder and the lock are opened to other users (the lock gets mode 0776, so others may
    // read and write it). Only the mode of the store file is left to stop the child.
    fs::permissions(folder.path(), fs::perms::all);
    fs::permissions(folder / "data.lock", fs::perms::all & ~fs::perms::others_exec);
    fs::permissions(store, c.perms);
    const auto child = RunInChild([&](const ChildChannel& parent) {
      // Mode bits do not hold root back, so the child changes user before it opens anything; as
      // root it would simply get in.
      testing_support::BecomeAPlainUser();
      engine::World world;
      const auto error = engine::OpenPrefs(world, folder.path());
      parent.Send(error ? *error : "opened");
    });
    ASSERT_TRUE(child.exited) << child.output;
    EXPECT_THAT(child.output, HasSubstr(" the store \"" + store.string() + "\""));
    EXPECT_THAT(child.output, HasSubstr(c.says));

    // The owner gets read and write back, so this process can open the store again and see that
    // the refused start left the 40 in it.
    fs::permissions(store, fs::perms::owner_read | fs::perms::owner_write);
    engine::World next;
    ASSERT_EQ(engine::OpenPrefs(next, folder.path()), std::nullopt);
    EXPECT_EQ(Prefs::Of(next).GetInt("Coins"), 40);
  }
}

std::vector<std::string> ForeignLogsIn(const fs::path& folder) {
  // Here the "-wal" comes last, after the optional counter, because the log alone is moved and the
  // store file stays where it is.
  static const std::regex name(R"(prefs\.sqlite3\.foreign-\d{8}T\d{6}Z(-\d+)?-wal)");
  return FilesMatching(folder, name);
}

// A game killed in the middle of its run: its last commits are only in the write-ahead log,
// which SQLite may have started over after the save (and after `commits` more commits, which
// fill the log up to SQLite's own checkpoint).
void LeaveALog(const fs::path& folder, const std::string& name, int commits = 0) {
  // An orderly close of the last connection makes SQLite copy the log into the store and delete
  // it. Killing a child skips that close, and so the log stays behind.
  const auto child = RunInChild([&](const ChildChannel&) {
    engine::World world;
    if (auto error = engine::OpenPrefs(world, folder)) throw std::runtime_error(*error);
    Prefs& prefs = Prefs::Of(world);
    prefs.SetString("PlayerName", name);
    prefs.Save();
    // Each round is a commit of its own and adds to the log. SQLite checkpoints by default once
    // the log reaches 1000 pages, so 1500 rounds pass that point and 0 rounds do not.
    for (int i = 0; i < commits; ++i) {
      prefs.SetInt("Step", i);
      prefs.Commit();
    }
    // This commit comes last, after any checkpoint, so "Coins" shows whether the end of the log
    // was replayed.
    prefs.SetInt("Coins", 999);
    prefs.Commit();
    kill(getpid(), SIGKILL);
  });
  ASSERT_EQ(child.signal, SIGKILL) << child.output;
  ASSERT_TRUE(fs::exists(folder / "prefs.sqlite3-wal"));
}

// A log copied in from another save folder (or left there when the store file was restored)
// would put another player's values into this store: it is moved aside, kept, and said.
TEST(StoreFaults, AWriteAheadLogOfAnotherStoreIsMovedAsideAndNeverReplayed) {
  TempDir ours, theirs;
  {
    engine::World world;
    ASSERT_EQ(engine::OpenPrefs(world, ours.path()), std::nullopt);
    Prefs::Of(world).SetString("PlayerName", "Ann");
    world.Quit();
  }
  LeaveALog(theirs.path(), "Eve");
  const std::string foreignLog = ReadFile(theirs / "prefs.sqlite3-wal");
  // copy_file throws if the target exists, so this also relies on the Quit above having left no
  // log of our own.
  fs::copy_file(theirs / "prefs.sqlite3-wal", ours / "prefs.sqlite3-wal");
  {
    engine::World world;
    world.failures().StartCapture();
    ASSERT_EQ(engine::OpenPrefs(world, ours.path()), std::nullopt);
    // The foreign log holds "PlayerName" as well as "Coins": a replay would show as Eve in place
    // of Ann, or as a key that this store never had.
    EXPECT_EQ(Prefs::Of(world).GetString("PlayerName"), "Ann");
    EXPECT_FALSE(Prefs::Of(world).HasKey("Coins"));
    EXPECT_TRUE(world.failures().Contains("\"" + (ours / "prefs.sqlite3-wal").string() +
                                          "\" belongs to another store"))
        << LogOf(world);
    world.Quit();
  }
  const auto moved = ForeignLogsIn(ours.path());
  ASSERT_EQ(moved.size(), 1u) << testing::PrintToString(FilesIn(ours.path()));
  EXPECT_EQ(ReadFile(ours / moved[0]), foreignLog);

  // The log was moved in the launch before, so this one must open without it and still find Ann.
  engine::World next;
  ASSERT_EQ(engine::OpenPrefs(next, ours.path()), std::nullopt);
  EXPECT_EQ(Prefs::Of(next).GetString("PlayerName"), "Ann");
}

TEST(StoreFaults, TheStoresOwnLogAfterACrashIsReplayed) {
  // With 0 the log follows directly on the save; with 1500 SQLite has checkpointed along the way
  // and may have begun the log again. Both must still be known as the store's own.
  for (const int commits : {0, 1500}) {
    SCOPED_TRACE(std::to_string(commits) + " more commits");
    TempDir folder;
    {
      engine::World world;
      ASSERT_EQ(engine::OpenPrefs(world, folder.path()), std::nullopt);
      Prefs::Of(world).SetString("PlayerName", "Ann");
      world.Quit();
    }
    LeaveALog(folder.path(), "Eve", commits);
    engine::World world;
    world.failures().StartCapture();
    ASSERT_EQ(engine::OpenPrefs(world, folder.path()), std::nullopt);
    EXPECT_EQ(Prefs::Of(world).GetString("PlayerName"), "Eve");
    EXPECT_EQ(Prefs::Of(world).GetInt("Coins"), 999);
    // The loop's last value is commits - 1, so 1499 for 1500 rounds. For 0 rounds the key was
    // never set, and the default -1 equals 0 - 1.
    EXPECT_EQ(Prefs::Of(world).GetInt("Step", -1), commits - 1);
    EXPECT_TRUE(ForeignLogsIn(folder.path()).empty());
    // Replaying the store's own log is ordinary recovery, so nothing at all is reported.
    EXPECT_TRUE(world.failures().Captured().empty()) << LogOf(world);
  }
}

// A store made before stores carried an identity cannot tell its log from another's: its log is
// replayed as it always was, and the store takes an identity from then on.
TEST(StoreFaults, AStoreWithoutAnIdentityKeepsItsLogAndTakesOne) {
  // The old store stays open in the first folder while its files are copied to the second. Closing
  // it first would fold the log into the store and leave nothing to replay.
  TempDir before, folder;
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open((before / "prefs.sqlite3").c_str(), &db), SQLITE_OK);
  sqlite3_exec(db,
               "PRAGMA journal_mode = WAL;"
               "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) "
               "WITHOUT ROWID;"
               "PRAGMA user_version = 1;"
               "INSERT INTO prefs VALUES('PlayerName', 2, 'Old');",
               nullptr, nullptr, nullptr);
  // Copied while the old game still runs: the last commit is only in the log.
  for (const char* part : {"", "-wal"})
    fs::copy_file(before / (std::string("prefs.sqlite3") + part),
                  folder / (std::string("prefs.sqlite3") + part));
  sqlite3_close(db);
  // Checks the starting point: 0 in the header means that the store has no identity yet.
  ASSERT_EQ(engine::prefs_file::IdentityInHeader(folder / "prefs.sqlite3"), 0);

  engine::World world;
  ASSERT_EQ(engine::OpenPrefs(world, folder.path()), std::nullopt);
  EXPECT_EQ(Prefs::Of(world).GetString("PlayerName"), "Old");
  EXPECT_TRUE(ForeignLogsIn(folder.path()).empty());
  // The header is read while the store is still open, so the identity has to be in the store file
  // itself by now and not just waiting in the log.
  EXPECT_NE(engine::prefs_file::IdentityInHeader(folder / "prefs.sqlite3"), 0);
}

// Group commits and a kill at any moment: what was set more than one commit window before the
// kill survives, what came after the last commit is lost whole, never a part of it.
TEST(StoreFaults, AKillLosesAtMostTheLastWindowAndNeverPartOfACommit) {
  TempDir folder;
  const auto child = RunInChild([&](const ChildChannel& parent) {
    engine::World world;
    if (auto error = engine::OpenPrefs(world, folder.path(), WallClockOf(world)))
      throw std::runtime_error(*error);
    Prefs& prefs = Prefs::Of(world);
    prefs.SetInt("Coins", 500);
    prefs.SetFloat("FuelSet0Truck(Clone)", 42.5f);
    prefs.SetString("PlayerName", "Ann");
    for (int i = 0; i < 50; ++i) prefs.SetInt("Old" + std::to_string(i), i);
    // Frames at 60 a second: the one that ends a window after the open commits all of the above.
    while (world.time().realtimeSinceStartup() + 1e-9 < kCommitWindowSeconds) {
      world.Frame(kFrame);
      prefs.SetFloat("FuelSet0Truck(Clone)", 40.0f);  // set again every frame, as while driving
    }
    world.Frame(kFrame);
    // The gauge's repeated 40.0 equals what is already stored and leaves nothing waiting, so the
    // count sent is 0.
    parent.Send("after the window: " +
                std::to_string(
                    dynamic_cast<engine::SqlitePrefsBackend&>(prefs.backend()).unsavedChanges()) +
                "\n");
    // The second batch mixes a change, a delete and fifty new keys, and four frames (about 0.07 s)
    // do not fill a window. If any of it were found later, part of an unfinished commit would have
    // got through.
    prefs.SetInt("Coins", 750);
    prefs.DeleteKey("PlayerName");
    for (int i = 0; i < 50; ++i) prefs.SetInt("New" + std::to_string(i), i);
    for (int frame = 0; frame < 4; ++frame) world.Frame(kFrame);
    kill(getpid(), SIGKILL);
  });
  ASSERT_EQ(child.signal, SIGKILL) << child.output;
  EXPECT_THAT(child.output, HasSubstr("after the window: 0"));

  engine::World next;
  ASSERT_EQ(engine::OpenPrefs(next, folder.path()), std::nullopt) << "the lock died with it";
  Prefs& prefs = Prefs::Of(next);
  EXPECT_EQ(prefs.GetInt("Coins"), 500);
  EXPECT_EQ(prefs.GetFloat("FuelSet0Truck(Clone)"), 40.0f);
  EXPECT_EQ(prefs.GetString("PlayerName"), "Ann");
  for (int i = 0; i < 50; ++i) {
    // The default -1 tells a missing key from "Old0", whose stored value is 0.
    EXPECT_EQ(prefs.GetInt("Old" + std::to_string(i), -1), i);
    EXPECT_FALSE(prefs.HasKey("New" + std::to_string(i)));
  }
}

// Some moments cannot wait for the window: each commits at once, so a kill right after keeps it.
TEST(StoreFaults, SaveBackgroundSceneLoadQuitAndTheProgramsWaitCommitAtOnce) {
  struct Case {
    const char* name;
    std::function<void(engine::World&)> moment;
    bool kept;
  };
  // The first case is the control: one frame inside the window is not enough to keep the value.
  // SceneLoad also runs a frame, so without the control its result could not be credited to the
  // load.
  const Case cases[] = {
      {"AFrameWithinTheWindow", [](engine::World& w) { w.Frame(kFrame); }, false},
      {"Save", [](engine::World& w) { Prefs::Of(w).Save(); }, true},
      {"Background", [](engine::World& w) { w.SetApplicationPaused(true); }, true},
      {"SceneLoad",
       [](engine::World& w) {
         w.RegisterScene("Next", [](engine::World&) {});
         w.LoadScene("Next");
         w.Frame(kFrame);
       },
       true},
      {"Quit", [](engine::World& w) { w.Quit(); }, true},
      {"WaitingForInput", [](engine::World& w) { Prefs::Of(w).Commit(); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir folder;
    const auto child = RunInChild([&](const ChildChannel&) {
      engine::World world;
      if (auto error = engine::OpenPrefs(world, folder.path(), WallClockOf(world)))
        throw std::runtime_error(*error);
      Prefs::Of(world).SetInt("Coins", 7);
      c.moment(world);
      kill(getpid(), SIGKILL);
    });
    ASSERT_EQ(child.signal, SIGKILL) << child.output;
    engine::World next;
    ASSERT_EQ(engine::OpenPrefs(next, folder.path()), std::nullopt);
    // The default -1 stands for a lost value, since the child set 7 and nothing else.
    EXPECT_EQ(Prefs::Of(next).GetInt("Coins", -1), c.kept ? 7 : -1);
  }
}

}  // namespace
