#include "support/abuse/DiskSession.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <stdexcept>

#include "core/views/HeaderBar.h"
#include "database/BoardTables.h"
#include "database/LocalDBHelper.h"
#include "engine/system/Clock.h"
#include "engine/system/Format.h"
#include "engine/widgets/Switch.h"
#include "support/LibraryScreens.h"
#include "support/Table.h"

using support::Player;
using support::Table;
using support::Whereabouts;

namespace abuse {
namespace {

constexpr int kSide = kGrid4x4;
constexpr char kToldLine[] = "The player is told that it could not be saved";

std::string lockedMaskOfBoard() {
  std::string mask;
  for (const Cell cell : allCells(kSide)) {
    mask +=
        (mask.empty() ? "" : " | ") +
        engine::format("((%s IS '1') << %d)", database::cellColumn(cell.column, cell.row).c_str(), cell.indexIn(kSide));
  }
  return mask;
}

bool within(Player& player, float seconds, const std::function<bool()>& condition) {
  try {
    player.waitUntil(condition, seconds);
    return true;
  } catch (const std::runtime_error&) {
    return false;
  }
}

// Notes down what each action leaves on the screen and, when asked, in the file.
class Script {
 public:
  Script(const support::FaultyDisk& disk, bool keepBooks, Report& report)
      : disk_(disk), keepBooks_(keepBooks), report_(report) {}

  void begin(const char* action) {
    if (report_.begun == Report::kMostActions) throw std::logic_error("the session has too many actions");
    std::strncpy(report_.actions[report_.begun++], action, sizeof report_.actions[0] - 1);
  }

  void end(Player& player) {
    player.waitForDownloads();
    look(player);
    if (keepBooks_) {
      database::Connection* connection = nullptr;
      if (LocalDBHelper::getInstance()->GetDBConnection(connection))
        report_.stored[report_.begun] = readBooks(*connection);
    }
    report_.operationsAt[report_.begun] = disk_.operations();
    report_.ended = report_.begun;
  }

 private:
  void look(Player& player) {
    Seen& seen = report_.seen;
    if (const auto headers = player.shown<HeaderBar>(); !headers.empty()) {
      seen.coins = std::stoi(headers.back()->balanceLabel()->text());
    }
    if (player.screen() == kViewChildlevel && player.sees("High Country")) {
      seen.locks = static_cast<int>(player.images("PriceLock.png").size());
    }
    if (player.screen() == kViewGame) {
      const Table table(player);
      seen.locked = table.count(Whereabouts::kLocked);
      const auto& badge = player.image("CountIndicator.png")->children();
      seen.hints = std::stoi(dynamic_cast<const engine::Label&>(*badge.at(0)).text());
    }
    if (player.isOpen(kViewSettingsPopup)) seen.music = player.shown<engine::Switch>().at(0)->isOn();
  }

  const support::FaultyDisk& disk_;
  bool keepBooks_;
  Report& report_;
};

}  // namespace

Books readBooks(database::Connection& connection) {
  Books books{};
  const std::string board = database::boardTable(kGrid4x4, false);
  connection.run(
      {"SELECT 1, Coins, Hints, "
       "(SELECT count(*) FROM Sublevel WHERE Bought), (SELECT ifnull(sum(Cost), 0) FROM Sublevel WHERE Bought), "
       "(SELECT count(*) FROM DailyBenefitsData WHERE Completed), "
       "(SELECT ifnull(sum(Quantity), 0) FROM DailyBenefitsData WHERE Completed AND Type = 2), "
       "(SELECT ifnull(sum(Quantity), 0) FROM DailyBenefitsData WHERE Completed AND Type = 1), "
       "(SELECT count(*) FROM PuzzleData WHERE NormalComplete OR RotateComplete), "
       "(SELECT ifnull(sum(StarsWon), 0) FROM Childlevel), "
       "(SELECT count(*) FROM PuzzleData WHERE CurrentPlayMode), "
       "(SELECT ifnull(max(Percent), 0) FROM PuzzleData WHERE CurrentPlayMode), "
       "(SELECT ifnull(max(" +
       lockedMaskOfBoard() + "), 0) FROM " + board +
       "), "
       "Sound, Music FROM UserData, UserPref"},
      [&](database::Row& row) {
        row.into(books.player, books.coins, books.hints, books.bought, books.prices, books.gifts, books.giftCoins,
                 books.giftHints, books.paid, books.stars, books.inProgress, books.percent, books.lockedMask,
                 books.sound, books.music);
      });
  return books;
}

void playSession(const std::string& dataFolder, const support::FaultyDisk& disk, bool keepBooks, Report& report) {
  Script script(disk, keepBooks, report);
  script.begin("the first start");
  Player player({.dataFolder = dataFolder});
  script.end(player);

  script.begin("opening a collection for sale");
  support::tapTile(player, "Landscapes");
  support::tapTile(player, "High Country");
  script.end(player);

  script.begin("buying it");
  support::tapTile(player, 0);
  player.wait(1);
  if (player.isOpen(kViewPromptBuyPopup)) player.tap(support::centreOf(player.image("PlayButton.png")));
  player.wait(2);
  script.end(player);

  script.begin("coming back the next day");
  player.comeBackAt(support::localTime(2024, 6, 16));
  script.end(player);

  script.begin("claiming the gift");
  if (player.isOpen(kViewDailyRewardPopup)) player.tapImage("RedFullBox.png");
  player.wait(5);
  script.end(player);

  script.begin("starting a 4 x 4 puzzle");
  engine::clock::setTime(support::localTime(2024, 6, 16, 13));  // which makes the hint's piece the same every time
  support::putOnDevice(player);
  support::openOptions(player);
  if (player.isOpen(kViewChooseContinuePopup)) player.tapText("Start New");
  support::choose(player, kSide);
  player.tapText("Start");
  const bool playing = within(player, 5, [&] { return player.screen() == kViewGame; });
  script.end(player);

  if (playing) {
    Table table(player);
    script.begin("taking a hint");
    player.tapImage("IdeaButton.png");
    if (table.count(Whereabouts::kLocked) == 0) player.tapImage("IdeaButton.png");  // the first did not happen
    for (const Cell cell : allCells(kSide)) {
      if (table.whereIs(cell).place == Whereabouts::kLocked) report.seen.hintCell = cell.indexIn(kSide);
    }
    script.end(player);

    for (const Cell cell : allCells(kSide)) {
      if (table.whereIs(cell).place == Whereabouts::kLocked) continue;
      script.begin("moving a piece home");
      table.dragHome(cell);
      script.end(player);
    }

    script.begin("finishing the puzzle");
    within(player, 15, [&] { return player.screen() == kViewChildlevel; });
    script.end(player);
  }

  script.begin("turning the music off");
  if (player.screen() != kViewChildlevel) player.pressBack();
  player.tapImage("SettingsButton.png");
  player.wait(0.3f);
  player.tap(player.shown<engine::Switch>().at(0));
  script.end(player);
  report.finished = true;
  const std::vector<std::string> log = player.log();
  report.told = std::ranges::any_of(log, [](const std::string& line) { return line.find(kToldLine) != line.npos; });
}

}  // namespace abuse
