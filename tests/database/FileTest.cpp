#include <dlfcn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <filesystem>

#include "BuildSettings.h"
#include "Fixture.h"
#include "android/General.h"
#include "engine/system/Files.h"
#include "support/Jvm.h"

namespace {

namespace files = engine::files;
using testing::HasSubstr;
using testing::Not;

class File : public NewDevice {
 protected:
  // A run of the game before this one, which ends as the game does: with the connection open.
  static void earlierRun(const std::function<bool()>& run) {
    const pid_t child = fork();
    if (child == 0) _exit(run() ? 0 : 1);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_EQ(status, 0);
  }

  void expectRefusedAndUntouched(const std::string& bytes) {
    helper.CloseDBConnection();
    ASSERT_TRUE(files::write(path(), bytes));
    const int errorsBefore = loggedErrors();
    _UserDetails details{.coins = 5};

    EXPECT_FALSE(db.Initialize());
    EXPECT_FALSE(db.getUserDetails(details));
    EXPECT_FALSE(db.setUserCoins(1));

    helper.CloseDBConnection();
    EXPECT_EQ(details.coins, 5);
    EXPECT_GT(loggedErrors(), errorsBefore);
    EXPECT_TRUE(files::read(path()) == bytes);
  }
};

// What the unencrypted library, which OpenCV brings into the process, makes of a file.
int plainSqliteStatus(const std::string& path) {
  void* library = dlopen("libsqlite3.so.0", RTLD_NOW);
  const auto open = reinterpret_cast<int (*)(const char*, void**)>(dlsym(library, "sqlite3_open"));
  const auto exec = reinterpret_cast<int (*)(void*, const char*, void*, void*, void*)>(dlsym(library, "sqlite3_exec"));
  const auto close = reinterpret_cast<int (*)(void*)>(dlsym(library, "sqlite3_close"));
  void* handle = nullptr;
  open(path.c_str(), &handle);
  const int status = exec(handle, "SELECT * FROM sqlite_master", nullptr, nullptr, nullptr);
  close(handle);
  return status;
}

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
  EXPECT_NE(db.getUserGuid(), "");
  EXPECT_EQ(db.getUserGuid(), General::GetUUID());
}

TEST_F(File, ALaterStartFindsThePlayerAsTheyLeft) {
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
  sql("INSERT INTO UserPref VALUES ('earlier', 0, 0, 0, 'de')");

  ASSERT_TRUE(db.Initialize());
  EXPECT_TRUE(db.setUserCoins(77));
  EXPECT_EQ(sql("SELECT Guid, Coins, Hints, Language FROM User JOIN UserData USING (Guid) JOIN UserPref USING (Guid)"),
            "earlier|77|10|de");

  sql("DELETE FROM UserPref");
  ASSERT_TRUE(db.Initialize());
  EXPECT_EQ(sql("SELECT UserPref.Guid, Coins, Language FROM User, UserData, UserPref"), "earlier|77|en_us");
}

TEST_F(File, ACopyThatFailsLeavesNoFileForTheNextStartToTrust) {
  earlierRun([&] {
    const rlimit fullDisk{4096, 4096};
    std::signal(SIGXFSZ, SIG_IGN);
    return setrlimit(RLIMIT_FSIZE, &fullDisk) == 0 && !db.Initialize() && !db.setUserCoins(1);
  });
  EXPECT_TRUE(std::filesystem::is_empty(writable.path()));

  files::remove(packagedPath());
  EXPECT_FALSE(db.Initialize());
  EXPECT_TRUE(std::filesystem::is_empty(writable.path()));
}

TEST_F(File, TheLogOfAVanishedFileIsNotReplayedIntoTheNewOne) {
  earlierRun([&] { return db.Initialize() && db.setUserCoins(77); });
  ASSERT_TRUE(files::exists(path() + "-wal"));
  files::remove(path());

  ASSERT_TRUE(db.Initialize());
  EXPECT_EQ(sql("SELECT Coins FROM UserData"), "1200");

  EXPECT_TRUE(helper.DeleteLocalDB());
  EXPECT_TRUE(std::filesystem::is_empty(writable.path()));
}

TEST_F(File, StartingOverKeepsOnlyTheTokenAndTheRatingState) {
  int puzzleId = 0;
  ASSERT_TRUE(db.Initialize() && db.setUserToken("token") && db.setLoginType(kLoginSocial) && db.setUserCoins(77) &&
              db.setProperties(1, 1, "changed", 2, "2") &&
              db.markPuzzleStarted(1, kGrid4x4, kPlayModeNormal, 0, puzzleId, false));

  db.ReInitialize();

  EXPECT_EQ(sql("SELECT Token, Coins, Param1, Param2 FROM User, UserData, Settings WHERE Id = 1"),
            "token|1200|1000000000|2");
  EXPECT_EQ(sql("SELECT * FROM PuzzleData_4_4"), "");
  EXPECT_EQ(db.getUserToken(), "token");
  EXPECT_EQ(db.getLoginType(), kLoginNone);
}

TEST_F(File, NothingWrittenCanBeReadWithoutThePassPhrase) {
  constexpr int kNotADatabase = 26;
  ASSERT_TRUE(db.Initialize() && db.setUserToken("a-secret-token"));
  EXPECT_THAT(files::read(path() + "-wal").value(), Not(HasSubstr("a-secret-token")));
  helper.CloseDBConnection();

  EXPECT_THAT(files::read(path()).value(), Not(HasSubstr("a-secret-token")));
  EXPECT_EQ(plainSqliteStatus(path()), kNotADatabase);
  EXPECT_FALSE(database::Connection::open(path(), "a guess")->runScript("SELECT * FROM User"));
  EXPECT_TRUE(database::Connection::open(path(), settings::kDbPassphrase)->runScript("SELECT * FROM User"));
}

TEST_F(File, ADamagedOrForeignFileIsRefusedAndNeverOverwritten) {
  const std::string sound = files::read(packagedPath()).value();
  const std::string foreign = assets.path() + "foreign.db";
  ASSERT_TRUE(database::Connection::open(foreign, "another", database::Connection::Mode::kCreate)
                  ->runScript("CREATE TABLE UserData (Guid, Coins); PRAGMA journal_mode = WAL"));

  expectRefusedAndUntouched(files::read(foreign).value());
  expectRefusedAndUntouched("");
  expectRefusedAndUntouched("not a database");
  expectRefusedAndUntouched(sound.substr(0, sound.size() / 2));
  expectRefusedAndUntouched(sound.substr(0, 1024) + std::string(sound.size() - 1024, 'x'));
  EXPECT_THAT(files::read("log").value(), Not(HasSubstr(settings::kDbPassphrase)));
}

TEST_F(File, OneDamagedPageFailsWhatNeedsItAndIsLeftAsItIs) {
  constexpr int kPageSize = 1024;
  ASSERT_TRUE(db.Initialize());
  const int offset = (std::stoi(sql("SELECT rootpage FROM sqlite_master WHERE name = 'UserData'")) - 1) * kPageSize;
  helper.CloseDBConnection();
  std::string bytes = files::read(path()).value();
  bytes[offset + 100] ^= 1;
  ASSERT_TRUE(files::write(path(), bytes));

  db.Initialize();
  _UserDetails details;
  EXPECT_FALSE(db.getUserDetails(details) || db.setUserCoins(1));

  helper.CloseDBConnection();
  EXPECT_GT(loggedErrors(), 0);
  EXPECT_TRUE(files::read(path()) == bytes);
}

TEST_F(File, OnlyAVersionBelowMinusOneIsReset) {
  ASSERT_TRUE(db.Initialize());
  for (const auto& [stored, after] : std::map<std::string, std::string>{{"-2", "0"}, {"-1", "-1"}, {"", ""}}) {
    sql("UPDATE DBDataInfo SET Version = '" + stored + "'");
    EXPECT_TRUE(db.Initialize());
    EXPECT_EQ(db.getDBVersion(), after);
  }
}

TEST_F(File, ARunIsStoredWholeOrNotAtAll) {
  ASSERT_TRUE(db.Initialize());
  EXPECT_FALSE(helper.UpdateDBData(
      {{"UPDATE UserData SET Coins = ?", {1}}, {"UPDATE Nowhere SET Coins = 2"}, {"UPDATE UserData SET Hints = 3"}}));
  EXPECT_EQ(sql("SELECT Coins, Hints FROM UserData"), "1200|10");
  EXPECT_EQ(loggedErrors(), 0);
}

TEST_F(File, ThePackingToolLeavesNothingBehindForFaultyRows) {
  EXPECT_FALSE(support::packDatabase(path(), "INSERT INTO Nowhere VALUES (1);"));
  EXPECT_TRUE(std::filesystem::is_empty(writable.path()));
}

}  // namespace
