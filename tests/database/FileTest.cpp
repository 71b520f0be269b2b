/*
 * Drives the save file through its starts: a first one, later ones, and ones that meet a missing,
 * damaged, foreign, busy or unwritable file. A test prepares the data folder, often by letting a
 * forked process play and end without closing, then starts the database and compares rows, file
 * bytes, folder names and log text. Process boundaries matter, because the database objects are
 * singletons: what a child opened or remembered dies with it, and only the folder and the log
 * carry over to the parent. Byte comparisons therefore close the parent's connection first
 * wherever its log has to be folded into the file.
 */
#include <dlfcn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <filesystem>
#include <optional>

#include "BuildSettings.h"
#include "Fixture.h"
#include "android/General.h"
#include "engine/system/Files.h"
#include "support/ChildProcess.h"
#include "support/FaultyDisk.h"
#include "support/Jvm.h"
#include "support/NoRoom.h"

namespace {

namespace files = engine::files;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class File : public NewDevice {
 protected:
  // A run of the game before this one, which ends as the game does: with the connection open.
  static void earlierRun(const std::function<bool()>& run) {
    // The child works on a copy of this process's memory, so the parent's database object stays as
    // it was and its next Initialize is a real start from disk. Leaving through _exit skips
    // destructors, which is what keeps the connection from closing and leaves the -wal and -shm
    // files behind.
    const pid_t child = fork();
    if (child == 0) _exit(run() ? 0 : 1);
    int status = 0;
    waitpid(child, &status, 0);
    // A child killed by a signal gives a nonzero status too, so a crash fails here just as a false
    // result does.
    ASSERT_EQ(status, 0);
  }

  // The names in the data folder, in order.
  std::vector<std::string> folderContents() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(writable.path())) {
      names.push_back(entry.path().filename());
    }
    // A directory iterator promises no order, and the callers compare against fixed lists.
    std::ranges::sort(names);
    return names;
  }

  // What stands at a save file's path, or at `kept`, and beside it.
  struct SavedFiles {
    std::string file;  // inside it, for a folder
    std::string log = "";
    std::string index = "";
    bool folder = false;
    bool link = false;  // to nothing

    bool operator==(const SavedFiles&) const = default;
  };

  // A missing file reads as an empty string, so absent and empty side files compare equal. For a
  // folder the bytes come from the file `inside` it, the same one that put() writes.
  SavedFiles saved(const std::string& kept = "CDB.db") const {
    const std::string at = writable.path() + kept;
    const auto entry = files::entryAt(at);
    return {.file = files::read(entry.kind == files::Entry::kFolder ? at + "/inside" : at).value_or(""),
            .log = files::read(at + "-wal").value_or(""),
            .index = files::read(at + "-shm").value_or(""),
            .folder = entry.kind == files::Entry::kFolder,
            .link = std::filesystem::is_symlink(at)};
  }

  // The reverse of saved(), for the game's own path. It removes nothing: an empty log or index is
  // skipped, not written as an empty file, so a side file already there would stay.
  void put(const SavedFiles& saved) const {
    if (saved.link) {
      std::filesystem::create_symlink(writable.path() + "nowhere", path());
    } else if (saved.folder) {
      ASSERT_TRUE(files::createFolder(path()) && files::write(path() + "/inside", saved.file));
    } else {
      ASSERT_TRUE(files::write(path(), saved.file));
    }
    for (const auto& [suffix, bytes] : {std::pair{"-wal", saved.log}, {"-shm", saved.index}}) {
      ASSERT_TRUE(bytes.empty() || files::write(path() + suffix, bytes));
    }
  }

  // Starts the database in a process that may read the data folder but not write to it.
  void startWithoutWriting() {
    constexpr uid_t kNobody = 65534;  // for root, who may write anywhere
    // Read and search permission for all lets the unprivileged user below look into the folder,
    // while creating, renaming and removing entries in it is refused.
    ASSERT_EQ(chmod(writable.path().c_str(), 0555), 0);
    // An EXPECT, since an ASSERT would return at once and leave the folder read-only.
    EXPECT_TRUE(support::childSucceeds(support::startChild([&] {
      // The user is changed only inside the child, because a process that has given up root this
      // way cannot take it back.
      ASSERT_TRUE(geteuid() != 0 || setuid(kNobody) == 0);
      db.Initialize();
      EXPECT_FALSE(db.WasUnreadableFileReplaced());
    })));
    ASSERT_EQ(chmod(writable.path().c_str(), 0700), 0);
  }
};

// What the unencrypted library, which OpenCV brings into the process, makes of a file.
int plainSqliteStatus(const std::string& path) {
  // Looking the functions up through this library's handle makes the calls reach it, and not
  // another SQLite in the process that exports the same names.
  void* library = dlopen("libsqlite3.so.0", RTLD_NOW);
  const auto open = reinterpret_cast<int (*)(const char*, void**)>(dlsym(library, "sqlite3_open"));
  const auto exec = reinterpret_cast<int (*)(void*, const char*, void*, void*, void*)>(dlsym(library, "sqlite3_exec"));
  const auto close = reinterpret_cast<int (*)(void*)>(dlsym(library, "sqlite3_close"));
  void* handle = nullptr;
  open(path.c_str(), &handle);
  // Opening does not read the file yet. The first statement does, so its status is the one that
  // tells whether the file is a database.
  const int status = exec(handle, "SELECT * FROM sqlite_master", nullptr, nullptr, nullptr);
  close(handle);
  return status;
}

// The 15, 3 and 2022 in the User row come from the fixture's clock, and the version and date from
// the packaged catalogue. The other values are what a new player starts with, such as 1200 coins
// and 10 hints.
TEST_F(File, TheFirstStartCopiesTheCatalogueAndAddsThePlayer) {
  ASSERT_TRUE(db.Initialize());

  EXPECT_TRUE(db.IsFirstInstall());
  EXPECT_EQ(sql("SELECT * FROM User"), "12345678910|0||0|15|3|2022|Default|Default|0");
  EXPECT_EQ(sql("SELECT * FROM UserData"), "12345678910|1200|10|0|0|0|0|0|0|0|1|1|0");
  EXPECT_EQ(sql("SELECT * FROM UserPref"), "12345678910|1|1|1|en_us");
  EXPECT_EQ(db.getDBVersion(), "7");
  EXPECT_EQ(db.getDBDate(), "1-1-2021");
  EXPECT_EQ(loggedErrors(), 0);
}

TEST_F(File, ThePlayerIsNamedAfterTheDevice) {
  const support::Jvm jvm({.dataFolder = writable.path()});
  ASSERT_TRUE(db.Initialize());
  // Without this check, two empty names would pass as equal below.
  EXPECT_NE(db.getUserGuid(), "");
  EXPECT_EQ(db.getUserGuid(), General::GetUUID());
}

TEST_F(File, ALaterStartFindsThePlayerAsTheyLeft) {
  // Played in another process, so the values checked afterwards must come from the file and not
  // from anything this process has cached.
  earlierRun([&] {
    return db.Initialize() && db.setUserCoins(77) && db.setLoginType(kLoginGuest) && db.setUserToken("token") &&
           db.setUserFBID("42") && db.setUserNameEmail("Ann", "ann@example.org");
  });
  ASSERT_TRUE(db.Initialize());

  std::string name, email;
  db.getUserFBNameEmail(name, email);
  EXPECT_FALSE(db.IsFirstInstall());
  EXPECT_EQ(std::tuple(db.getUserFBid(), db.getUserToken(), name, email, db.getLoginType()),
            std::tuple("42", "token", "Ann", "ann@example.org", kLoginGuest));
  EXPECT_EQ(sql("SELECT Coins FROM UserData"), "77");
}

TEST_F(File, MissingFirstRowsAreAddedAndTheOthersKept) {
  ASSERT_TRUE(helper.CreateLocalDB());
  // The one row present before the start carries the Guid `earlier`. The rows added for User and
  // UserData must take it over, otherwise the join on Guid below finds nothing.
  sql("INSERT INTO UserPref VALUES ('earlier', 0, 0, 0, 'de')");

  ASSERT_TRUE(db.Initialize());
  EXPECT_TRUE(db.setUserCoins(77));
  EXPECT_EQ(sql("SELECT Guid, Coins, Hints, Language FROM User JOIN UserData USING (Guid) JOIN UserPref USING (Guid)"),
            "earlier|77|10|de");

  // Now the preferences are the missing row. They come back with the default language under the
  // old Guid, and the 77 coins stay. The query joins without a condition, so a duplicate row in
  // one of the tables would show as a second result.
  sql("DELETE FROM UserPref");
  ASSERT_TRUE(db.Initialize());
  EXPECT_EQ(sql("SELECT UserPref.Guid, Coins, Language FROM User, UserData, UserPref"), "earlier|77|en_us");
}

TEST_F(File, ACopyThatFailsLeavesNoFileForTheNextStartToTrust) {
  earlierRun([&] {
    // The limit breaks off the copying of the packaged database. A partial file left behind would
    // look like a save file to the next start, hence the check for an empty folder.
    const support::NoRoomPast full(4096);
    return !db.Initialize() && !db.setUserCoins(1);
  });
  EXPECT_TRUE(std::filesystem::is_empty(writable.path()));

  // The other way to fail: there is nothing to copy from.
  files::remove(packagedPath());
  EXPECT_FALSE(db.Initialize());
  EXPECT_TRUE(std::filesystem::is_empty(writable.path()));
}

TEST_F(File, TheLogOfAVanishedFileIsNotReplayedIntoTheNewOne) {
  earlierRun([&] { return db.Initialize() && db.setUserCoins(77); });
  // Without a log left by the earlier run the test would prove nothing.
  ASSERT_TRUE(files::exists(path() + "-wal"));
  files::remove(path());

  ASSERT_TRUE(db.Initialize());
  // The old log holds 77 coins. Had it been applied to the fresh copy, they would show here in
  // place of the packaged start's 1200.
  EXPECT_EQ(sql("SELECT Coins FROM UserData"), "1200");

  // The connection is still open at this point, so deleting has to deal with the side files as
  // well as the database.
  EXPECT_TRUE(helper.DeleteLocalDB());
  EXPECT_TRUE(std::filesystem::is_empty(writable.path()));
}

TEST_F(File, StartingOverKeepsOnlyTheTokenAndTheRatingState) {
  int puzzleId = 0;
  ASSERT_TRUE(db.Initialize() && db.setUserToken("token") && db.setLoginType(kLoginSocial) && db.setUserCoins(77) &&
              db.setProperties(1, 1, "changed", 2, "2") &&
              db.markPuzzleStarted(1, kGrid4x4, kPlayModeNormal, 0, puzzleId, false));

  db.ReInitialize();

  // Of settings row 1, Param1 is back at its packaged value although it was changed, while Param2
  // keeps the 2. The token survives and the coins return to 1200.
  EXPECT_EQ(sql("SELECT Token, Coins, Param1, Param2 FROM User, UserData, Settings WHERE Id = 1"),
            "token|1200|1000000000|2");
  EXPECT_EQ(sql("SELECT * FROM PuzzleData_4_4"), "");
  // These two getters are asked besides the query above, so that what the object remembers is
  // checked along with what is stored.
  EXPECT_EQ(db.getUserToken(), "token");
  EXPECT_EQ(db.getLoginType(), kLoginNone);
}

TEST_F(File, NothingWrittenCanBeReadWithoutThePassPhrase) {
  constexpr int kNotADatabase = 26;
  ASSERT_TRUE(db.Initialize() && db.setUserToken("a-secret-token"));
  // The log is examined while the connection is open, because closing moves its pages into the
  // main file, which is examined next.
  EXPECT_THAT(files::read(path() + "-wal").value(), Not(HasSubstr("a-secret-token")));
  helper.CloseDBConnection();

  EXPECT_THAT(files::read(path()).value(), Not(HasSubstr("a-secret-token")));
  EXPECT_EQ(plainSqliteStatus(path()), kNotADatabase);
  // A wrong pass phrase does not show on opening, only when a statement first reads a page. The
  // right one is tried last, to prove that the refusals are not due to a broken file.
  EXPECT_FALSE(database::Connection::open(path(), "a guess")->runScript("SELECT * FROM User"));
  EXPECT_TRUE(database::Connection::open(path(), settings::kDbPassphrase)->runScript("SELECT * FROM User"));
}

TEST_F(File, WhateverCannotBeUsedIsKeptAsItWasWithItsSideFilesAndTheStartIsAFirstOne) {
  // The fixture's time, 1647345600, is noon of 15 March 2022 in UTC, which gives the stamp in the
  // name.
  constexpr char kKept[] = "CDB.db.unreadable-2022-03-15-120000";
  constexpr int kPageSize = 1024;
  const std::string foreign = assets.path() + "foreign.db";
  // This database and the plain one are built in the asset folder, since the data folder is
  // emptied for each case. Both have a table the game knows, so a familiar table name alone cannot
  // make them acceptable.
  ASSERT_TRUE(database::Connection::open(foreign, "another", database::Connection::Mode::kCreate)
                  ->runScript("CREATE TABLE UserData (Guid, Coins); PRAGMA journal_mode = WAL"));
  const std::string plain = assets.path() + "plain.db";
  ASSERT_TRUE(database::Connection::open(plain, "", database::Connection::Mode::kCreate)
                  ->runScript("CREATE TABLE UserData (Guid, Coins)"));
  // Proves that the plain file is a sound database, so that its case is about the lack of
  // encryption and not about damage.
  ASSERT_EQ(plainSqliteStatus(plain), 0);

  earlierRun([&] { return db.Initialize() && db.setUserCoins(77); });
  // Taken before the parent opens the file: the database together with the log and index of a run
  // that never closed.
  const SavedFiles left = saved();
  ASSERT_FALSE(left.log.empty() || left.index.empty());
  ASSERT_TRUE(db.Initialize());
  const int userData = std::stoi(sql("SELECT rootpage FROM sqlite_master WHERE name = 'UserData'"));
  // Closing takes the log into the file, so `whole` is complete without side files and the damage
  // done to it below cannot be covered by a log.
  helper.CloseDBConnection();
  const std::string whole = files::read(path()).value();
  std::string pageDamaged = whole;
  // Pages count from 1, so page n begins at (n - 1) * 1024: for a root page of 5 the changed byte
  // would be 4 * 1024 + 100 = 4196. One flipped bit leaves the first page and the file's length
  // intact, so only reading that page can reveal it.
  pageDamaged[(userData - 1) * kPageSize + 100] ^= 1;

  constexpr char kNoDatabase[] = "it is no database under the game's pass phrase, or its first page is damaged";
  // The expected reason tells how far the examination got: not past the kind of entry or its size,
  // not past the first page, to a damaged page further on, or to the quick check.
  const struct {
    const char* damage;
    SavedFiles files;
    std::string why;
  } cases[] = {
      {"another pass phrase", {files::read(foreign).value()}, kNoDatabase},
      {"no pass phrase", {files::read(plain).value()}, kNoDatabase},
      {"no bytes", {""}, "it is empty"},
      {"no bytes, beside the log and its index", {"", left.log, left.index}, "it is empty"},
      {"no database", {"not a database"}, kNoDatabase},
      {"a first page of garbage, with its log and index",
       {std::string(kPageSize, 'x') + whole.substr(kPageSize), left.log, left.index},
       kNoDatabase},
      {"only the first page whole",
       {whole.substr(0, kPageSize) + std::string(whole.size() - kPageSize, 'x')},
       "a page of it is damaged"},
      {"the second half missing", {whole.substr(0, whole.size() / 2)}, "a page of it is damaged"},
      {"one later page damaged", {pageDamaged}, "the quick check found damage"},
      {"a folder, beside a log", {.file = "inside", .log = left.log, .folder = true}, "a folder stands in its place"},
      {"a link to nothing", {.link = true}, "something that is not a file stands in its place"},
  };
  for (const auto& [damage, before, why] : cases) {
    SCOPED_TRACE(damage);
    std::filesystem::remove_all(writable.path());
    std::filesystem::create_directory(writable.path());
    put(before);
    // The log grows from case to case. Remembering its length keeps a message of an earlier case
    // from satisfying this one.
    const std::size_t logged = files::read("log").value().size();

    ASSERT_TRUE(support::childSucceeds(support::startChild([&] {
      ASSERT_TRUE(db.Initialize());
      EXPECT_TRUE(db.IsFirstInstall() && db.WasUnreadableFileReplaced());
      EXPECT_EQ(sql("SELECT Coins FROM UserData"), "1200");
    })));
    // The side files are looked for under the kept name plus their suffix, so they must have been
    // renamed along with the file.
    EXPECT_TRUE(saved(kKept) == before);
    EXPECT_THAT(files::read("log").value().substr(logged),
                HasSubstr(std::string("The save file cannot be read: ") + why));
  }
  EXPECT_THAT(files::read("log").value(), Not(HasSubstr(settings::kDbPassphrase)));
}

TEST_F(File, LookingAtAFileThatCanBeUsedChangesNothingThereNorBesideIt) {
  earlierRun([&] { return db.Initialize() && db.setUserCoins(77) && db.setUserHints(3); });
  const std::vector<std::string> names = folderContents();
  ASSERT_THAT(names, ElementsAre("CDB.db", "CDB.db-shm", "CDB.db-wal"));
  const SavedFiles left = saved();
  // The bytes of the log and index are compared as well, so the check may neither fold the log
  // into the file nor rebuild the index.
  EXPECT_EQ(helper.WhyLocalDBUnusable(), "");
  EXPECT_EQ(folderContents(), names);
  EXPECT_TRUE(saved() == left);

  // A page that the log holds anew is read from there, as every later connection reads it.
  const int userData = std::stoi(sql("SELECT rootpage FROM sqlite_master WHERE name = 'UserData'"));
  helper.CloseDBConnection();
  SavedFiles damaged = left;
  // The same one-bit damage as in the test above, but here the earlier run's coins and hints have
  // put a newer copy of this page into the log, which hides the damaged one.
  damaged.file[(userData - 1) * 1024 + 100] ^= 1;
  // Closing the connection removed the log and index, so all three files are put back.
  put(damaged);
  EXPECT_EQ(helper.WhyLocalDBUnusable(), "");
  EXPECT_TRUE(saved() == damaged);
  ASSERT_TRUE(db.Initialize());
  EXPECT_EQ(sql("SELECT Coins, Hints FROM UserData"), "77|3");

  helper.CloseDBConnection();  // which takes the log into the file
  ASSERT_THAT(folderContents(), ElementsAre("CDB.db"));
  const std::string whole = files::read(path()).value();
  // An ordinary connection to a database in WAL mode would create side files here. The check has
  // to manage without leaving them.
  EXPECT_EQ(helper.WhyLocalDBUnusable(), "");
  EXPECT_THAT(folderContents(), ElementsAre("CDB.db"));
  EXPECT_TRUE(files::read(path()) == whole);
}

TEST_F(File, ASetAsideIsToldAtTheFirstStartThatStoresThePlayerUntilTheyHaveSeenIt) {
  enum Fault { kNone, kNoCopy, kNoRows };
  // Each start is a process of its own, so whether the player must still be told has to outlast
  // the process. `told` is what the start should report, `seen` whether the player then gets to
  // see it.
  const auto start = [&](Fault fault, bool told, bool seen) {
    ASSERT_TRUE(support::childSucceeds(support::startChild([&] {
      // Declared outside the conditions so that the fault lasts to the end of the child and not
      // merely to the end of an if.
      std::optional<support::NoRoomPast> noRoom;  // for the copy
      if (fault == kNoCopy) noRoom.emplace(4096);
      std::optional<support::FaultyDisk> disk;  // under the player's rows
      if (fault == kNoRows) disk.emplace(support::FaultyDisk::kFull, 1);

      // Initialize is the left operand and so runs for each fault. Only a failed copy obliges it
      // to return false.
      EXPECT_FALSE(db.Initialize() && fault == kNoCopy);
      EXPECT_EQ(db.IsPlayerStored(), fault == kNone);
      EXPECT_EQ(db.WasUnreadableFileReplaced(), told);
      if (seen) db.ReplacementTold();
      EXPECT_FALSE(db.WasUnreadableFileReplaced() && seen);
    })));
  };
  for (const Fault fault : {kNoCopy, kNoRows}) {
    SCOPED_TRACE(fault);
    std::filesystem::remove_all(writable.path());
    std::filesystem::create_directory(writable.path());
    ASSERT_TRUE(files::write(path(), "not a database") && files::write(path() + "-wal", "a log"));

    // The faulty start already sets the file aside but stores no player, so it reports nothing
    // yet. The report is due at the next start that succeeds, and is repeated until
    // ReplacementTold is called.
    start(fault, false, false);
    EXPECT_EQ(files::read(path() + ".unreadable-2022-03-15-120000"), "not a database");
    EXPECT_EQ(files::read(path() + ".unreadable-2022-03-15-120000-wal"), "a log");
    start(kNone, true, false);  // the game ended before the player saw it
    start(kNone, true, true);
    start(kNone, false, false);
  }
}

TEST_F(File, TwoUnreadableFilesInOneSecondAreBothKept) {
  // Both starts happen at the fixture's fixed time and so want the same name. The second must take
  // the suffix -2 and not overwrite the first.
  for (const char* bytes : {"first", "second"}) {
    ASSERT_TRUE(files::write(path(), bytes));
    ASSERT_TRUE(support::childSucceeds(support::startChild([&] { ASSERT_TRUE(db.Initialize()); })));
  }
  EXPECT_EQ(files::read(path() + ".unreadable-2022-03-15-120000"), "first");
  EXPECT_EQ(files::read(path() + ".unreadable-2022-03-15-120000-2"), "second");
}

TEST_F(File, ABusyFileIsLeftAsItIsAndFoundWholeOnceFree) {
  ASSERT_TRUE(db.Initialize() && db.setUserCoins(77));
  helper.CloseDBConnection();
  auto holder = database::Connection::open(path(), settings::kDbPassphrase);
  ASSERT_TRUE(holder && holder->runScript("PRAGMA locking_mode = EXCLUSIVE; UPDATE UserData SET Hints = 3"));
  const std::string bytes = files::read(path()).value();

  ASSERT_TRUE(support::childSucceeds(support::startChild([&] {
    // The child does not inherit its parent's file lock, so it meets the holder as a stranger
    // would. Being locked out is a failed start, but no reason to set the file aside.
    EXPECT_FALSE(db.Initialize());
    EXPECT_FALSE(db.WasUnreadableFileReplaced());
  })));
  EXPECT_TRUE(files::read(path()) == bytes);
  EXPECT_THAT(folderContents(), Each(Not(HasSubstr("unreadable"))));

  // Releases the lock. The holder's own change, 3 hints, must be there afterwards beside the 77
  // coins.
  holder.reset();
  ASSERT_TRUE(db.Initialize());
  EXPECT_EQ(sql("SELECT Coins, Hints FROM UserData"), "77|3");
}

TEST_F(File, InAFolderThatCannotBeWrittenNoFileIsRenamedNorCopiedOver) {
  ASSERT_TRUE(db.Initialize());
  helper.CloseDBConnection();
  const std::string whole = files::read(path()).value();
  // The sound file must cause neither message, the one with a garbage first page both: it is found
  // unreadable, and then the renaming fails. In either case the bytes stay.
  const std::pair<std::string, bool> cases[] = {{whole, false}, {std::string(1024, 'x') + whole.substr(1024), true}};
  for (const auto& [file, unreadable] : cases) {
    ASSERT_TRUE(files::write(path(), file));
    const std::size_t logged = files::read("log").value().size();

    startWithoutWriting();

    const std::string log = files::read("log").value().substr(logged);
    EXPECT_EQ(log.find("The save file cannot be read") != log.npos, unreadable);
    EXPECT_EQ(log.find("could not be renamed") != log.npos, unreadable);
    EXPECT_TRUE(files::read(path()) == file);
    EXPECT_THAT(folderContents(), ElementsAre("CDB.db"));
  }
}

TEST_F(File, OnlyAVersionBelowMinusOneIsReset) {
  ASSERT_TRUE(db.Initialize());
  // -2 lies below the limit and becomes 0. -1 lies on it and stays, as does an empty version.
  for (const auto& [stored, after] : std::map<std::string, std::string>{{"-2", "0"}, {"-1", "-1"}, {"", ""}}) {
    sql("UPDATE DBDataInfo SET Version = '" + stored + "'");
    EXPECT_TRUE(db.Initialize());
    EXPECT_EQ(db.getDBVersion(), after);
  }
}

TEST_F(File, ARunIsStoredWholeOrNotAtAll) {
  ASSERT_TRUE(db.Initialize());
  // The second statement names a table that does not exist. The first, already carried out, must
  // be undone, so the coins are 1200 and not 1, and the third must leave the hints at 10.
  EXPECT_FALSE(helper.UpdateDBData(
      {{"UPDATE UserData SET Coins = ?", {1}}, {"UPDATE Nowhere SET Coins = 2"}, {"UPDATE UserData SET Hints = 3"}}));
  EXPECT_EQ(sql("SELECT Coins, Hints FROM UserData"), "1200|10");
  EXPECT_EQ(loggedErrors(), 0);
}

TEST_F(File, ThePackingToolLeavesNothingBehindForFaultyRows) {
  // The rows name an unknown table, so packing fails after it has been given a path to build at,
  // and that path must be empty again.
  EXPECT_FALSE(support::packDatabase(path(), "INSERT INTO Nowhere VALUES (1);"));
  EXPECT_TRUE(std::filesystem::is_empty(writable.path()));
}

}  // namespace
