/*
 * Checks that typed values kept in a SQLite save file survive reopening, damage, unusable files,
 * failing writes and killed processes, and that the log gets the expected error lines. A test
 * usually opens a store in an inner block, so that leaving the block closes the file before it is
 * opened again or inspected. Trouble is made through a failing VFS, a raw SQLite connection, files
 * put in the way, or a forked child that is killed while saving. What reached the disk is then
 * read back through a new store or a separate connection. The last tests run a whole world and
 * watch the size of the write-ahead log next to the save file.
 */
#include "engine/save/KeyValueStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <limits>
#include <optional>
#include <random>
#include <sstream>
#include <variant>

#include "engine/log/Log.h"
#include "tests/support/FailingVfs.h"
#include "tests/support/StoredNumber.h"
#include "tests/support/TestWorld.h"
#include "tests/support/WebAssemblyLimits.h"

namespace {

using Engine::KeyValueStore;
using Engine::LogLevel;
using Engine::SaveFile;
using Testing::StoredNumber;

/// A save file and one store on it, as the world has them.
struct StoreOnFile {
  StoreOnFile(Engine::Log& log, const std::filesystem::path& path, std::string vfs = {})
      : file(log, path, std::move(vfs)), store(file, log, "saved_values") {}
  // Declared before the store because the store is constructed on it; members are destroyed in
  // reverse order, so the store goes first.
  SaveFile file;
  KeyValueStore store;
};

// Asks SQLite itself over a separate read-only connection. A sound database answers with the
// single row "ok"; if the file cannot be opened or queried, "no answer" remains, so a comparison
// with "ok" fails either way.
std::string IntegrityCheck(const std::filesystem::path& path) {
  sqlite3* connection = nullptr;
  sqlite3_open_v2(path.c_str(), &connection, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* statement = nullptr;
  std::string answer = "no answer";
  if (sqlite3_prepare_v2(connection, "PRAGMA integrity_check", -1, &statement, nullptr) == SQLITE_OK &&
      sqlite3_step(statement) == SQLITE_ROW) {
    // Copied into the string now, because SQLite frees the column text when the statement is
    // finalized.
    answer = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
  }
  // Finalized before the close, since sqlite3_close refuses to close a connection that still has
  // statements.
  sqlite3_finalize(statement);
  sqlite3_close(connection);
  return answer;
}

// A file that cannot be opened gives an empty string.
std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

class KeyValueStoreTest : public ::testing::Test {
protected:
  Testing::TempDir dir;
  Engine::Log log{false};
  // Refers into log, so log has to be declared first.
  Engine::LogCapture& lines = log.Capture();
  std::filesystem::path path = dir.Path() / "save.db";
};

using Stored = std::variant<bool, std::int32_t, float, double>;

TEST_F(KeyValueStoreTest, TypedValuesRoundTripInMemoryAndAfterReopening) {
  // Covers both ends of the integer range, fractions that binary cannot hold exactly, an empty
  // key, and a key whose quotes would end the statement early if it were pasted into SQL text.
  const std::vector<std::pair<std::string, Stored>> cases = {
      {"bool true", true},
      {"bool false", false},
      {"int zero", std::int32_t{0}},
      {"int lowest", std::numeric_limits<std::int32_t>::lowest()},
      {"int highest", std::numeric_limits<std::int32_t>::max()},
      {"float fraction", 0.1f},
      {"float negative", -3.75f},
      {"double fraction", 0.1},
      {"double huge", 1e300},
      {"", std::int32_t{7}},
      {"quote ' and \"; DROP TABLE saved_values; --", 1.5},
  };
  auto expectAll = [&](KeyValueStore& store) {
    for (const auto& [key, value] : cases) {
      // The default passed to Load is the zero of the expected type, which also selects the type
      // to read. The key is captured as k because a lambda cannot portably capture a structured
      // binding by name before C++20.
      std::visit([&, &k = key](auto expected) { EXPECT_EQ(store.Load(k, decltype(expected){}), expected) << k; },
                 value);
    }
  };
  {
    StoreOnFile opened(log, path);
    for (const auto& [key, value] : cases) {
      std::visit([&, &k = key](auto saved) { EXPECT_TRUE(opened.store.Save(k, saved)) << k; }, value);
    }
    expectAll(opened.store);
  }
  StoreOnFile reopened(log, path);
  expectAll(reopened.store);
  EXPECT_EQ(reopened.store.Load("absent", 42), 42);
  EXPECT_FALSE(reopened.store.HasKey("absent"));
  // Covers the absent key as well: asking for it gives the default without an error line.
  EXPECT_TRUE(lines.Lines().empty());
}

TEST_F(KeyValueStoreTest, TheEmptyKeyWithoutCharactersIsTheSameKeyAsAnEmptyText) {
  {
    StoreOnFile opened(log, path);
    // A default string_view has a null data pointer, and SQLite binds a null text pointer as NULL
    // instead of as empty text, so this key needs its own check against "".
    EXPECT_TRUE(opened.store.Save(std::string_view(), 5));
  }
  StoreOnFile reopened(log, path);
  EXPECT_EQ(reopened.store.Load("", 0), 5);
  EXPECT_EQ(reopened.store.Load(std::string_view(), 0), 5);
  EXPECT_TRUE(lines.Lines().empty());
}

TEST_F(KeyValueStoreTest, ReadingAnotherTypeGivesTheDefaultAndAnErrorLine) {
  StoreOnFile opened(log, path);
  ASSERT_TRUE(opened.store.Save("Coins", std::int32_t{5}));
  // The stored 5 is not converted to 5.0; a mismatch gives the caller's default.
  EXPECT_EQ(opened.store.Load("Coins", 2.5f), 2.5f);
  EXPECT_TRUE(lines.Contains(LogLevel::Error, "Saved key \"Coins\" holds a 32-bit integer, not a 32-bit float"));
  // Saving another type replaces the value and its type.
  ASSERT_TRUE(opened.store.Save("Coins", 8.5f));
  EXPECT_EQ(opened.store.Load("Coins", 0.0f), 8.5f);
  // Now the integer read is the mismatch, so it gives 3 and not a truncated 8.
  EXPECT_EQ(opened.store.Load("Coins", 3), 3);
}

// A 64-bit number under an integer key (a hand-edited file, or a build whose integers are longer) must read the
// same on every processor: converting it to 32 bits would give the lowest integer on one and the highest on
// another.
TEST_F(KeyValueStoreTest, IntegerRowsThatDoNotFitThirtyTwoBitsAreSkippedAndKeptInTheFile) {
  {
    StoreOnFile opened(log, path);
    ASSERT_TRUE(opened.store.Save("Kept", std::int32_t{3}));
  }
  // 1099511627776 is 2 to the power of 40, and -2147483649 is one below the lowest 32-bit integer.
  // The other two are not integers at all, though they are stored with the same type number.
  const std::vector<std::pair<std::string, std::string>> rows = {
      {"Too big", "1099511627776"}, {"Too small", "-2147483649"}, {"Fraction", "2.5"}, {"Text", "'many'"}};
  sqlite3* connection = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &connection), SQLITE_OK);
  for (const auto& [key, value] : rows) {
    // Written past the store, because its own Save takes typed values and could not produce these
    // rows. The literal 1 marks each row as an integer, as the skipped-key message confirms.
    const std::string insert = "INSERT INTO saved_values VALUES ('" + key + "', 1, " + value + ")";
    EXPECT_EQ(sqlite3_exec(connection, insert.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << key;
  }
  sqlite3_close(connection);

  {
    StoreOnFile reopened(log, path);
    // One good row among the bad ones must still load.
    EXPECT_EQ(reopened.store.Load("Kept", 0), 3);
    for (const auto& [key, value] : rows) {
      EXPECT_EQ(reopened.store.Load(key, 7), 7) << key;
      EXPECT_TRUE(lines.Contains(
          LogLevel::Error,
          "Save file " + path.string() + ", table saved_values: skipped key \"" + key + "\", which holds "))
          << key;
    }
    EXPECT_TRUE(lines.Contains("which holds 1099511627776 where a 32-bit integer was expected"));
    // The file keeps the rows until the keys are saved again.
    ASSERT_TRUE(reopened.store.Save("Too big", 9));
  }
  StoreOnFile again(log, path);
  EXPECT_EQ(again.store.Load("Too big", 0), 9);
  // The captured lines are not cleared between the two openings. "Too big" was saved again after
  // the first, so only that one skipped it, while "Too small" was left alone and is skipped at
  // both.
  EXPECT_EQ(lines.Count("skipped key \"Too big\""), 1u);
  EXPECT_EQ(lines.Count("skipped key \"Too small\""), 2u);
}

TEST_F(KeyValueStoreTest, DeleteAllEmptiesOneTableAndTheStoreGoesOn) {
  {
    StoreOnFile opened(log, path);
    // A second table in the same file, sharing the SaveFile. It is declared after opened, so it is
    // destroyed before the file it uses.
    KeyValueStore preferences(opened.file, log, "preferences");
    ASSERT_TRUE(opened.store.Save("Level", 4));
    ASSERT_TRUE(preferences.Save("Volume", 0.5f));
    EXPECT_TRUE(opened.store.DeleteAll());
    EXPECT_EQ(opened.store.Load("Level", 1), 1);
    // The table must still accept rows after being emptied, and the reopened store must find this
    // 2 and not the deleted 4.
    EXPECT_TRUE(opened.store.Save("Level", 2));
  }
  StoreOnFile reopened(log, path);
  KeyValueStore preferences(reopened.file, log, "preferences");
  EXPECT_EQ(reopened.store.Load("Level", 1), 2);
  EXPECT_EQ(preferences.Load("Volume", 1.0f), 0.5f);
  EXPECT_TRUE(preferences.DeleteAll());
  EXPECT_FALSE(preferences.HasKey("Volume"));
  EXPECT_TRUE(reopened.store.HasKey("Level"));
}

TEST_F(KeyValueStoreTest, DamagedFileIsMovedAsideAndTheStoreStartsEmpty) {
  // Two thousand keys make the database many pages long, so that cutting it in half or overwriting
  // a page in the middle hits real content. The flush is there to get the rows out of the
  // write-ahead log and into the file being damaged.
  auto fillSaveFile = [&] {
    StoreOnFile opened(log, path);
    for (int i = 0; i < 2000; ++i) opened.store.Save("key number " + std::to_string(i), i);
    opened.file.Flush();
  };
  // Each case leaves a damaged file where the save file belongs.
  const std::vector<std::pair<std::string, std::function<void()>>> damages = {
      {"random bytes",
       [&] {
         // The fixed seed gives the same bytes on each run.
         std::mt19937 random(7);
         std::ofstream out(path, std::ios::binary);
         for (int i = 0; i < 8192; ++i) out.put(static_cast<char>(random()));
       }},
      {"truncated database",
       [&] {
         fillSaveFile();
         std::filesystem::resize_file(path, std::filesystem::file_size(path) / 2);
       }},
      {"overwritten pages",
       [&] {
         fillSaveFile();
         std::fstream out(path, std::ios::binary | std::ios::in | std::ios::out);
         // Overwrites bytes 12288 to 16383, which is the fourth page at SQLite's default page size
         // of 4096. The header on the first page stays intact, so the damage does not show there.
         out.seekp(3 * 4096);
         for (int i = 0; i < 4096; ++i) out.put(static_cast<char>(0x5a));
       }},
  };
  for (const auto& [name, damage] : damages) {
    SCOPED_TRACE(name);
    // Starting from an empty folder keeps the number 1 free, so the damaged file is expected at
    // the same name in each case.
    std::filesystem::remove_all(dir.Path());
    std::filesystem::create_directories(dir.Path());
    damage();
    // Taken after the damage, to prove below that the file was moved aside byte for byte.
    const std::string damagedBytes = ReadBytes(path);
    lines.Clear();
    const std::filesystem::path aside = path.string() + ".damaged-1";
    {
      StoreOnFile opened(log, path);
      EXPECT_FALSE(opened.store.HasKey("key number 1"));
      EXPECT_TRUE(lines.Contains(LogLevel::Error, path.string() + " cannot be opened"));
      EXPECT_TRUE(lines.Contains(LogLevel::Error, "moved it aside to " + aside.string()));
      EXPECT_TRUE(opened.store.Save("fresh", true));
    }
    EXPECT_EQ(ReadBytes(aside), damagedBytes);
    lines.Clear();
    StoreOnFile reopened(log, path);
    EXPECT_TRUE(reopened.store.Load("fresh", false));
    // The replacement is a healthy database, so the second opening has nothing to report.
    EXPECT_TRUE(lines.Lines().empty());
  }
}

TEST_F(KeyValueStoreTest, FileThatCannotBeUsedIsLeftAsItIsAndSavesStayInMemory) {
  Testing::FailingVfs vfs;
  const std::filesystem::path wal = path.string() + "-wal";
  // Each case makes the save file unusable and gives back what undoes that.
  struct Case {
    std::string name;
    // Makes the file unusable when called and returns the function that undoes it, so each case
    // keeps its set-up and its clean-up together.
    std::function<std::function<void()>()> block;
    SaveFile::Storage storage;
    std::string reason;
  };
  // These two hold the obstacle between block and undo. Both functions reach them by reference, so
  // they have to outlive the cases.
  std::optional<StoreOnFile> otherCopy;
  sqlite3* holder = nullptr;
  const std::vector<Case> cases = {
      {"another copy of the game",
       [&] {
         otherCopy.emplace(log, path);
         // Opened at once, so that this copy already holds the file when the store under test
         // tries.
         otherCopy->file.Open();
         return [&] { otherCopy.reset(); };
       },
       SaveFile::Storage::InUseElsewhere, "another copy of the game is using it"},
      {"a held exclusive lock",
       [&] {
         sqlite3_open_v2(path.c_str(), &holder, SQLITE_OPEN_READWRITE, nullptr);
         // This connection takes SQLite's own lock but not the game's lock file, so the store
         // reports a locked database and not another copy of the game.
         sqlite3_exec(holder, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
         return [&] {
           // Closing the connection rolls its open transaction back and releases the lock.
           sqlite3_close(holder);
           holder = nullptr;
         };
       },
       SaveFile::Storage::MemoryOnly, "database is locked"},
      {"an unreadable file",
       [&] {
         vfs.FailReads(SQLITE_IOERR_READ);
         return [&] { vfs.FailReads(SQLITE_OK); };
       },
       SaveFile::Storage::MemoryOnly, "disk I/O error"},
      {"a folder where the lock belongs",
       [&] {
         // Filling the save file may have left a lock file of this name, which would prevent the
         // folder from being created.
         std::filesystem::remove(path.string() + ".lock");
         std::filesystem::create_directory(path.string() + ".lock");
         return [&] { std::filesystem::remove(path.string() + ".lock"); };
       },
       SaveFile::Storage::MemoryOnly, "its lock file " + path.string() + ".lock cannot be opened: Is a directory"},
      {"a folder where the log belongs",
       [&] {
         std::filesystem::remove(wal);
         std::filesystem::create_directory(wal);
         return [&] { std::filesystem::remove(wal); };
       },
       SaveFile::Storage::MemoryOnly, "unable to open database file"},
  };
  for (const Case& item : cases) {
    SCOPED_TRACE(item.name);
    // The game's lock file keeps out another program; WebAssembly has no locks between programs.
    if (InWebAssembly && item.storage == SaveFile::Storage::InUseElsewhere) continue;
    std::filesystem::remove_all(dir.Path());
    std::filesystem::create_directories(dir.Path());
    {
      StoreOnFile opened(log, path);
      ASSERT_TRUE(opened.store.Save("kept", 1));
      // Flushed and closed before the obstacle is put up, so the bytes read next are the settled
      // state to compare with.
      ASSERT_TRUE(opened.file.Flush());
    }
    const std::string bytes = ReadBytes(path);
    const auto undo = item.block();
    // Cleared after the obstacle is in place, so only the store under test can supply the lines
    // checked below.
    lines.Clear();
    {
      StoreOnFile opened(log, path, Testing::FailingVfs::Name);
      EXPECT_EQ(opened.file.Open(), item.storage);
      EXPECT_TRUE(lines.Contains(LogLevel::Error, "Save file " + path.string() + " cannot be used (" + item.reason));
      EXPECT_TRUE(lines.Contains(LogLevel::Error, "left it as it is, and saved data is kept in memory only"));
      EXPECT_FALSE(opened.store.HasKey("kept"));
      EXPECT_TRUE(opened.store.Save("fresh", 2));
      // Saved twice so that the count below means something: the notice that values are not
      // written must appear once, not once per save.
      EXPECT_TRUE(opened.store.Save("fresh", 3));
      EXPECT_EQ(opened.store.Load("fresh", 0), 3);
      // With storage in memory only, a flush has nothing to write and still counts as a success.
      EXPECT_TRUE(opened.file.Flush());
      EXPECT_EQ(lines.Count("it is not written to save file " + path.string()), 1u);
    }
    EXPECT_EQ(ReadBytes(path), bytes);
    EXPECT_FALSE(std::filesystem::exists(path.string() + ".damaged-1"));
    // Has to run before the reopening, which must find the old value in the file and no trace of
    // what was kept in memory.
    undo();
    StoreOnFile reopened(log, path);
    EXPECT_EQ(reopened.store.Load("kept", 0), 1);
    EXPECT_FALSE(reopened.store.HasKey("fresh"));
  }
}

TEST_F(KeyValueStoreTest, ACallerThatRefusesASecondCopyItselfIsToldWithoutALine) {
  StoreOnFile first(log, path);
  ASSERT_EQ(first.file.Open(), SaveFile::Storage::OnDisk);
  StoreOnFile second(log, path);
  // Drops whatever opening the first copy logged, so the empty list below speaks for the second
  // alone.
  lines.Clear();
  EXPECT_EQ(second.file.Open(SaveFile::Report::UnlessInUseElsewhere), SaveFile::Storage::InUseElsewhere);
  EXPECT_TRUE(lines.Lines().empty());
}

TEST_F(KeyValueStoreTest, FolderAtTheSaveFileIsLeftAsItIs) {
  // Creating a subfolder turns the save file's own path into a folder that is not empty.
  std::filesystem::create_directories(path / "inside");
  StoreOnFile opened(log, path);
  EXPECT_EQ(opened.file.Open(), SaveFile::Storage::MemoryOnly);
  EXPECT_TRUE(lines.Contains(LogLevel::Error, "Save file " + path.string() + " cannot be used ("));
  EXPECT_TRUE(opened.store.Save("fresh", true));
  EXPECT_TRUE(std::filesystem::is_directory(path / "inside"));
  EXPECT_FALSE(std::filesystem::exists(path.string() + ".damaged-1"));
}

TEST_F(KeyValueStoreTest, FolderThatCannotBeSearchedKeepsSavesInMemory) {
  RAVLIN_SKIP_IN_WEBASSEMBLY("child processes");
  // A folder without search permission, and a file where a folder belongs.
  const std::filesystem::path closed = dir.Path() / "closed";
  std::filesystem::create_directory(closed);
  std::filesystem::permissions(closed, std::filesystem::perms::none);
  // The child gives up its rights below and still has to get through this folder to reach the two
  // paths under test.
  std::filesystem::permissions(dir.Path(), std::filesystem::perms::all);
  { std::ofstream(dir.Path() / "file") << "x"; }
  for (const std::filesystem::path& file : {closed / "data" / "save.db", dir.Path() / "file" / "data" / "save.db"}) {
    SCOPED_TRACE(file.string());
    // In a child process, which drops the administrator's right to search any folder.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // Without this, a test run as root could search the closed folder anyway. Exit code 3 tells
      // a failed change of user apart from a failed check, which gives 1.
      if (getuid() == 0 && setuid(65534) != 0) _exit(3);
      Engine::Log childLog(false);
      Engine::LogCapture& childLines = childLog.Capture();
      StoreOnFile opened(childLog, file);
      const bool ok = opened.file.Open() == SaveFile::Storage::MemoryOnly &&
                      childLines.Contains(LogLevel::Error, "Save file " + file.string() + " cannot be used (") &&
                      opened.store.Save("fresh", 1) && opened.store.Load("fresh", 0) == 1;
      // _exit skips destructors and exit handlers, so the child neither removes the parent's
      // temporary folder nor prints buffered test output a second time.
      _exit(ok ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
  }
  // Opens the folder up again so that it can be cleaned away with the rest.
  std::filesystem::permissions(closed, std::filesystem::perms::owner_all);
}

/// Reads one acknowledged key from the pipe; false at its end.
bool ReadAcknowledged(int pipe, int& key) { return read(pipe, &key, sizeof key) == static_cast<ssize_t>(sizeof key); }

TEST_F(KeyValueStoreTest, EveryAcknowledgedSaveSurvivesAKilledProcess) {
  RAVLIN_SKIP_IN_WEBASSEMBLY("child processes");
  std::mt19937 random(2024);
  std::vector<int> acknowledged;
  for (int round = 0; round < 6; ++round) {
    // Continues after the last acknowledged key. The killed child may have saved one more without
    // reporting it; saving that key again stores the same number.
    const int first = acknowledged.empty() ? 0 : acknowledged.back() + 1;
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(ends[0]);
      Engine::Log childLog(false);
      // Opened after the fork, because a SQLite connection must not be carried from one process
      // into another.
      StoreOnFile opened(childLog, path);
      for (int key = first;; ++key) {
        if (!opened.store.Save("key" + std::to_string(key), key)) _exit(1);
        // Sent only after Save returned true, so each key the parent reads is one the store
        // promised to keep. A pipe write this small is atomic, so the kill cannot leave half a key
        // behind.
        if (write(ends[1], &key, sizeof key) != static_cast<ssize_t>(sizeof key)) _exit(2);
      }
    }
    // The parent must drop its copy of the write end, or the draining loop after the kill would
    // never see the end of the pipe and would wait forever. That loop matters because keys still
    // in the pipe were acknowledged too.
    close(ends[1]);
    const int killAfter = std::uniform_int_distribution<int>(1, 150)(random);
    int key = 0;
    for (int i = 0; i < killAfter && ReadAcknowledged(ends[0], key); ++i) acknowledged.push_back(key);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    // The child loops without end, so an ordinary exit means that a save or a pipe write failed.
    EXPECT_TRUE(WIFSIGNALED(status)) << "the saving process ended by itself in round " << round;
    while (ReadAcknowledged(ends[0], key)) acknowledged.push_back(key);
    close(ends[0]);
  }
  ASSERT_FALSE(acknowledged.empty());
  StoreOnFile reopened(log, path);
  for (int key : acknowledged) EXPECT_EQ(reopened.store.Load("key" + std::to_string(key), -1), key);
  EXPECT_EQ(IntegrityCheck(path), "ok");
}

TEST_F(KeyValueStoreTest, FailedWriteReportsFailureKeepsEarlierValuesAndLaterSavesWork) {
  Testing::FailingVfs vfs;
  int callsPerSave = 0;
  {
    // Counts how many calls one save makes through the VFS. The first save also has to set up the
    // new file, so only the second is measured, after the counter is reset.
    StoreOnFile probe(log, dir.Path() / "probe.db", Testing::FailingVfs::Name);
    ASSERT_TRUE(probe.store.Save("first", 1));
    vfs.Reset();
    ASSERT_TRUE(probe.store.Save("second", 2));
    callsPerSave = vfs.Calls();
  }
  ASSERT_GT(callsPerSave, 0);
  for (int code : {SQLITE_FULL, SQLITE_IOERR_WRITE}) {
    // Fails each of the counted calls in turn, for both error codes. If a save made 3 calls, that
    // would be 6 runs, each on a new file so that no failure carries over.
    for (int failAt = 1; failAt <= callsPerSave; ++failAt) {
      SCOPED_TRACE("code " + std::to_string(code) + ", failing call " + std::to_string(failAt));
      const std::filesystem::path faulty =
          dir.Path() / ("fault-" + std::to_string(code) + "-" + std::to_string(failAt) + ".db");
      {
        StoreOnFile opened(log, faulty, Testing::FailingVfs::Name);
        ASSERT_TRUE(opened.store.Save("earlier", 1));
        lines.Clear();
        vfs.FailAt(failAt, code);
        // A failed save must change neither the file nor the value in memory, hence the 1 read
        // back both now and after reopening.
        EXPECT_FALSE(opened.store.Save("earlier", 2));
        EXPECT_TRUE(lines.Contains(LogLevel::Error, "Saving key \"earlier\" failed in save file " + faulty.string()));
        vfs.Reset();
        EXPECT_EQ(opened.store.Load("earlier", 0), 1);
        // The connection must still be usable once the fault is gone.
        EXPECT_TRUE(opened.store.Save("later", 3));
        EXPECT_TRUE(opened.file.Flush());
      }
      StoreOnFile reopened(log, faulty);
      EXPECT_EQ(reopened.store.Load("earlier", 0), 1);
      EXPECT_EQ(reopened.store.Load("later", 0), 3);
      EXPECT_EQ(IntegrityCheck(faulty), "ok");
    }
  }
}

TEST_F(KeyValueStoreTest, FailedFlushReportsFailureAndLosesNothing) {
  Testing::FailingVfs vfs;
  bool flushed = false;
  // Moves the injected failure one call further each time, until a flush succeeds despite it. The
  // limit of 50 keeps the loop finite if none does.
  for (int failAt = 1; !flushed && failAt <= 50; ++failAt) {
    SCOPED_TRACE("failing call " + std::to_string(failAt));
    const std::filesystem::path faulty = dir.Path() / ("flush-" + std::to_string(failAt) + ".db");
    {
      StoreOnFile opened(log, faulty, Testing::FailingVfs::Name);
      ASSERT_TRUE(opened.store.Save("kept", 1));
      lines.Clear();
      vfs.FailAt(failAt, SQLITE_IOERR_FSYNC);
      flushed = opened.file.Flush();
      EXPECT_TRUE(failAt > 1 || !flushed) << "the first write or sync of a flush failed";
      // The return value and the log have to agree: an error line exactly when the flush failed.
      EXPECT_EQ(flushed,
                !lines.Contains(LogLevel::Error, "Flushing saved data failed in save file " + faulty.string()));
      vfs.Reset();
      EXPECT_TRUE(opened.store.Save("later", 2));
    }
    StoreOnFile reopened(log, faulty);
    // The value was saved before the flush began, so a failed flush may not lose it.
    EXPECT_EQ(reopened.store.Load("kept", 0), 1);
    EXPECT_EQ(reopened.store.Load("later", 0), 2);
    EXPECT_EQ(IntegrityCheck(faulty), "ok");
  }
  EXPECT_TRUE(flushed) << "a flush without an injected failure works";
}

/// The values of one win as the game saves them together: the level pair and the money.
struct Win {
  std::int32_t level;
  double money;
};

// Leaves the transaction open; the caller has to end it. Level and continues get the same number,
// so a win written in part shows as a difference between them.
void SaveWin(KeyValueStore& store, Win win) {
  store.BeginTransaction();
  store.Save("level", win.level);
  store.Save("continues", win.level);
  store.Save("money", win.money);
}

void ExpectWin(KeyValueStore& store, Win win) {
  EXPECT_EQ(store.Load("level", 0), win.level);
  EXPECT_EQ(store.Load("continues", 0), win.level);
  EXPECT_EQ(store.Load("money", 0.0), win.money);
}

TEST_F(KeyValueStoreTest, ATransactionReachesTheFileWholeOrNotAtAllAndAFailedOneIsTriedAgain) {
  Testing::FailingVfs vfs;
  int callsPerCommit = 0;
  {
    StoreOnFile probe(log, dir.Path() / "probe.db", Testing::FailingVfs::Name);
    SaveWin(probe.store, {1, 1.0});
    ASSERT_TRUE(probe.store.EndTransaction());
    vfs.Reset();
    // The second win is the one measured, as the first also sets up the new file.
    SaveWin(probe.store, {2, 2.0});
    ASSERT_TRUE(probe.store.EndTransaction());
    callsPerCommit = vfs.Calls();
  }
  ASSERT_GT(callsPerCommit, 0);
  for (int code : {SQLITE_FULL, SQLITE_IOERR_WRITE}) {
    for (int failAt = 1; failAt <= callsPerCommit; ++failAt) {
      SCOPED_TRACE("code " + std::to_string(code) + ", failing call " + std::to_string(failAt));
      const std::filesystem::path faulty =
          dir.Path() / ("win-" + std::to_string(code) + "-" + std::to_string(failAt) + ".db");
      {
        StoreOnFile opened(log, faulty, Testing::FailingVfs::Name);
        SaveWin(opened.store, {3, 30.0});
        ASSERT_TRUE(opened.store.EndTransaction());
        lines.Clear();
        vfs.FailAt(failAt, code);
        SaveWin(opened.store, {4, 40.0});
        EXPECT_FALSE(opened.store.EndTransaction());
        vfs.Reset();
        // One line names all three keys in alphabetical order, instead of one line for each key.
        EXPECT_EQ(lines.Count("Saving keys \"continues\", \"level\", \"money\" together failed"), 1u);
        EXPECT_EQ(lines.Lines().size(), 1u);
        // Unlike a failed single save, a failed transaction keeps its new values in memory and
        // marks them as uncommitted. Reads give 4 while the file, read over another connection,
        // still holds the complete earlier win with 3.
        ExpectWin(opened.store, {4, 40.0});
        EXPECT_EQ(opened.store.UncommittedCount(), 3u);
        EXPECT_EQ(StoredNumber(faulty, "level"), 3);
        EXPECT_EQ(StoredNumber(faulty, "continues"), 3);
        EXPECT_EQ(StoredNumber(faulty, "money"), 30.0);
        EXPECT_TRUE(opened.store.Flush()) << "the next save point writes what failed";
        EXPECT_EQ(opened.store.UncommittedCount(), 0u);
      }
      StoreOnFile reopened(log, faulty);
      ExpectWin(reopened.store, {4, 40.0});
      EXPECT_EQ(IntegrityCheck(faulty), "ok");
    }
  }
}

TEST_F(KeyValueStoreTest, NestedTransactionsCommitOnceAndANewerSaveOutlivesAFailedOne) {
  StoreOnFile opened(log, path);
  SaveWin(opened.store, {1, 10.0});
  opened.store.BeginTransaction();
  opened.store.Save("level", 2);
  EXPECT_TRUE(opened.store.EndTransaction());
  // Three and not four, because the nested save of "level" replaces the value already waiting
  // under that key.
  EXPECT_EQ(opened.store.UncommittedCount(), 3u) << "nothing is written before the outermost transaction ends";
  EXPECT_EQ(opened.store.Load("level", 0), 2) << "but read back at once";
  EXPECT_TRUE(opened.store.EndTransaction());
  EXPECT_EQ(opened.store.UncommittedCount(), 0u);
  EXPECT_TRUE(opened.store.EndTransaction()) << "an unpaired end does nothing";

  sqlite3* holder = nullptr;
  sqlite3_open(path.c_str(), &holder);
  // Takes SQLite's write lock at once, without writing anything, so the store's next commit cannot
  // get it.
  sqlite3_exec(holder, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  SaveWin(opened.store, {3, 30.0});
  EXPECT_FALSE(opened.store.EndTransaction()) << "another connection holds the write lock";
  sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(holder);
  // The money spent after the failed win reaches the file on its own; the retry must not bring back the old sum.
  EXPECT_TRUE(opened.store.Save("money", 5.0));
  // The failed win left three keys waiting. Saving the money on its own took it off the list, so
  // level and continues remain, and the flush must not write 30.0 over 5.0.
  EXPECT_EQ(opened.store.UncommittedCount(), 2u);
  EXPECT_TRUE(opened.store.Flush());
  EXPECT_EQ(StoredNumber(path, "level"), 3);
  EXPECT_EQ(StoredNumber(path, "continues"), 3);
  EXPECT_EQ(StoredNumber(path, "money"), 5.0);
}

TEST_F(KeyValueStoreTest, AKilledProcessLeavesEveryTransactionWholeOrAbsent) {
  std::mt19937 random(77);
  int lastAcknowledged = 0;
  for (int round = 0; round < 6; ++round) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(ends[0]);
      Engine::Log childLog(false);
      StoreOnFile opened(childLog, path);
      for (std::int32_t win = lastAcknowledged + 1;; ++win) {
        // The money is ten times the win number, so all three values can be checked against the
        // one number read back.
        SaveWin(opened.store, {win, win * 10.0});
        if (!opened.store.EndTransaction()) _exit(1);
        if (write(ends[1], &win, sizeof win) != static_cast<ssize_t>(sizeof win)) _exit(2);
      }
    }
    close(ends[1]);
    const int killAfter = std::uniform_int_distribution<int>(1, 100)(random);
    int win = 0;
    // Each win overwrites the one before, so only the last number reported is worth keeping.
    for (int i = 0; i < killAfter && ReadAcknowledged(ends[0], win); ++i) lastAcknowledged = win;
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status)) << "the saving process ended by itself in round " << round;
    while (ReadAcknowledged(ends[0], win)) lastAcknowledged = win;
    close(ends[0]);
    // Closed again at the end of the round, before the next child opens the same file.
    StoreOnFile reopened(log, path);
    // The child can be killed after committing a win but before reporting it, so with 41
    // acknowledged the file may hold 41 or 42.
    const std::int32_t stored = reopened.store.Load("level", 0);
    // The win being written when the kill came may or may not have reached the file, but never a part of it.
    EXPECT_TRUE(stored == lastAcknowledged || stored == lastAcknowledged + 1) << stored;
    ExpectWin(reopened.store, {stored, stored * 10.0});
    // The next child goes on from what the file holds, which may be one more than was reported.
    lastAcknowledged = stored;
  }
  EXPECT_EQ(IntegrityCheck(path), "ok");
}

TEST(WorldStoreTest, LivesInTheDataDirectoryAndIsFlushedOnFocusLossAndQuit) {
  Testing::TestWorld test;
  Engine::World& world = test.World();
  const std::filesystem::path file = world.Application().DataDirectory() / "save.db";
  const std::filesystem::path log = file.string() + "-wal";
  ASSERT_TRUE(world.Store().Save("CurrentSessionKey", 1));
  ASSERT_TRUE(world.Preferences().Save("Muted", true));
  // Saves go to the write-ahead log first, so it has content until something flushes it.
  EXPECT_GT(std::filesystem::file_size(log), 0u);
  world.NotifyFocusChanged(false);
  // The log is cut to zero bytes while the world still has the file open, so this is the flush at
  // work and not the closing of the connection.
  EXPECT_EQ(std::filesystem::file_size(log), 0u);
  ASSERT_TRUE(world.Store().Save("CurrentSessionKey", 2));
  world.NotifyQuit();
  EXPECT_EQ(std::filesystem::file_size(log), 0u);
  EXPECT_EQ(IntegrityCheck(file), "ok");
}

TEST(WorldStoreTest, LogStaysShortOverALongRunOfSavesOneAFrame) {
  Testing::TestWorld test;
  Engine::World& world = test.World();
  const std::filesystem::path file = world.Application().DataDirectory() / "save.db";
  for (int i = 0; i < 2000; ++i) {
    // The 2,000 saves go round 50 keys, so the table stays small and any growth has to come from
    // the log.
    ASSERT_TRUE(world.Store().Save("Coins" + std::to_string(i % 50), i));
    world.Frame();
  }
  // Unchecked, each save adds a page to the log: 2,000 of them would make about 8 MB.
  EXPECT_LT(std::filesystem::file_size(file.string() + "-wal"), 2u * SaveFile::LogLimitBytes);
  EXPECT_EQ(IntegrityCheck(file), "ok");
}

/// "frames in the log|frames copied into the file", as another connection sees them in a passive checkpoint.
std::string LogFrames(const std::filesystem::path& path) {
  sqlite3* connection = nullptr;
  sqlite3_open_v2(path.c_str(), &connection, SQLITE_OPEN_READWRITE, nullptr);
  // A read first, so the connection knows the file is in write-ahead mode.
  sqlite3_exec(connection, "PRAGMA schema_version", nullptr, nullptr, nullptr);
  int logFrames = -1;
  int copied = -1;
  const int rc = sqlite3_wal_checkpoint_v2(connection, nullptr, SQLITE_CHECKPOINT_PASSIVE, &logFrames, &copied);
  if (rc != SQLITE_OK) return sqlite3_errmsg(connection);
  sqlite3_close(connection);
  return std::to_string(logFrames) + "|" + std::to_string(copied);
}

TEST(WorldStoreTest, SceneLoadCopiesTheLogIntoTheFileAndStartsItOver) {
  Testing::TestWorld test;
  Engine::World& world = test.World();
  const std::filesystem::path file = world.Application().DataDirectory() / "save.db";
  world.SceneManager().AddScene("Next", [](Engine::Scene&) {});
  for (int i = 0; i < 20; ++i) ASSERT_TRUE(world.Store().Save("Coins", i));
  world.Frame();
  // stoi stops at the bar, so only the number of frames in the log is compared. Twenty separate
  // saves add at least one frame each.
  EXPECT_GE(std::stoi(LogFrames(file)), 20) << "a short log stays as it is after a frame";
  world.SceneManager().LoadScene("Next");
  // Only the file's rewritten version number is in the new log.
  EXPECT_EQ(LogFrames(file), "1|1");
  // The last of the twenty saves wrote 19, and starting the log over must not lose it.
  EXPECT_EQ(world.Store().Load("Coins", 0), 19);
}

}  // namespace
