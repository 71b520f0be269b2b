/*
 * Plays one fixed session of the game by touch and writes into the caller's Report what each
 * action left on the screen and in the database. playSession takes the actions in order, each
 * between begin and end of one Script, which files its notes under the number of the action begun
 * last; playPuzzle takes over once the board is on show. end first lets downloads and notices run
 * out and then reads the screen and the file, so that both tell of the same moment. Many steps
 * look at the screen before they tap, so the session goes on when an earlier action did not
 * happen.
 */
#include "support/abuse/DiskSession.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <stdexcept>

#include "core/services/GlobalSettingManager.h"
#include "core/services/LanguageManager.h"
#include "core/views/HeaderBar.h"
#include "core/views/ToastMessageView.h"
#include "database/BoardTables.h"
#include "database/LocalDBHelper.h"
#include "economy/RatingManager.h"
#include "engine/scene/Stage.h"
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
// This line and the next are looked for in the game's log word for word. If the game's wording
// changes, end finds neither.
constexpr char kToldLine[] = "The player is told that it could not be saved";
constexpr char kHarmlessLine[] = "A write could not be stored, which harms nothing";
// Three years of 12 months and then the sixth month: 3 * 12 + 6 = 42, with January 2021 as 1.
constexpr int kJune2024 = 42;  // the month's id among the daily puzzles, which begin in January 2021
constexpr float kPopIn = 0.25f;
constexpr float kMostWaitForNotice = 15;  // a notice may wait behind others, 5 s each
constexpr float kNoticeShows = 2.6f;

// Builds an SQL expression with one term for each cell, joined by |. IS gives 0 or 1 even for a
// NULL cell, where = would turn the whole mask to NULL. With the cells of index 0 and 5 locked the
// mask is 1 + 32 = 33.
std::string lockedMaskOfBoard() {
  std::string mask;
  for (const Cell cell : allCells(kSide)) {
    mask +=
        (mask.empty() ? "" : " | ") +
        engine::format("((%s IS '1') << %d)", database::cellColumn(cell.column, cell.row).c_str(), cell.indexIn(kSide));
  }
  return mask;
}

// The last day opened, with its month and its year: the months and years opened must reach just as far. The
// packaged file opens the very first day alone.
constexpr char kDailyTogether[] =
    "(SELECT ifnull((SELECT day.Childlevelid <= 1 OR (month.Unlocked IS 1 AND year.Unlocked IS 1 AND "
    "(SELECT max(Sublevelid) FROM DPSublevel WHERE Unlocked IS 1) = month.Sublevelid AND "
    "(SELECT max(Levelid) FROM DPLevel WHERE Unlocked IS 1) = year.Levelid) "
    "FROM DPChildlevel AS day JOIN DPSublevel AS month USING (Sublevelid) JOIN DPLevel AS year "
    "ON year.Levelid = month.Levelid WHERE day.Unlocked IS 1 ORDER BY day.Childlevelid DESC LIMIT 1), 1))";

// Turns a runtime_error from the wait into false, so that the session can go on past something
// that did not come. A logic_error still passes through.
bool within(Player& player, float seconds, const std::function<bool()>& condition) {
  try {
    player.waitUntil(condition, seconds);
    return true;
  } catch (const std::runtime_error&) {
    return false;
  }
}

// Searches the node and all below it for a label with exactly this text. Hidden children count
// too; visibility is the caller's concern.
bool hasText(const engine::Node& node, const std::string& text) {
  const auto* label = dynamic_cast<const engine::Label*>(&node);
  if (label && label->text() == text) return true;
  return std::ranges::any_of(node.children(), [&](const auto& child) { return hasText(*child, text); });
}

// The not-saved notice, where the player can see it: on show in the scene, and not merely asked for.
bool showsNotSaved() {
  const engine::Node* toast = GlobalSettingManager::getInstance()->GetSpriteToastMessage();
  if (!toast || !engine::stage::scene()) return false;
  // Climbs from the toast to the scene. Running out of parents first means that the toast is not
  // in the scene, and one hidden or fully transparent node on the way hides all below it.
  for (const engine::Node* node = toast; node != engine::stage::scene(); node = node->parent()) {
    if (!node || !node->isVisible() || node->opacity() == 0) return false;
  }
  // Looked up once and kept, since this runs on every frame.
  static const std::string title = localized("head_notsaved");
  return hasText(*toast, title);
}

// Notes down what each action leaves on the screen and in the file, and whether it told the player.
class Script {
 public:
  Script(const support::FaultyDisk& disk, Report& report) : disk_(disk), report_(report) {}

  void begin(const char* action) {
    // At most 9 actions of playSession, 7 fixed ones of playPuzzle and 16 moves can begin, 32 in
    // all, so a new action still fits.
    if (report_.begun == Report::kMostActions) throw std::logic_error("the session has too many actions");
    // The name goes to the index before the count rises, so the first action has its name at 0 but
    // its number, used for the other arrays, is 1. A long name is cut to 39 characters, and the
    // zeroed array supplies the end mark.
    std::strncpy(report_.actions[report_.begun++], action, sizeof report_.actions[0] - 1);
  }

  // Watches every frame from here on for the not-saved notice, on behalf of the action under way.
  void watch(Player& player) {
    // One frame with the notice is enough for the whole action. begun is read anew on every frame,
    // so a notice counts for the action under way then.
    player.watchEachFrame([this] { report_.told[report_.begun] |= showsNotSaved(); });
  }

  // While the pictures on show are those of the collection for sale.
  void lookAtLockBadges(bool look) { inCollectionForSale_ = look; }

  // A notice asked for is given its time to show, and to go again, before the next action begins.
  void end(Player& player) {
    // Comes before the log is read, so that what the downloads still log counts for this action.
    player.waitForDownloads();
    const std::vector<std::string> log = player.log();
    bool asked = false;
    // Only the lines added since the last end, or one notice would count for each later action.
    for (std::size_t line = logLines_; line < log.size(); ++line) {
      asked |= log[line].find(kToldLine) != std::string::npos;
      report_.harmless[report_.begun] |= log[line].find(kHarmlessLine) != std::string::npos;
    }
    logLines_ = log.size();
    // The wait lets frames pass, in which the watcher sets told. It ends at once when the notice
    // has already been seen.
    if (asked) within(player, kMostWaitForNotice, [&] { return report_.told[report_.begun]; });
    // A notice still on show when the next action begins would count as told for that one too.
    if (showsNotSaved()) within(player, kNoticeShows, [] { return !showsNotSaved(); });

    look(player);
    database::Connection* connection = nullptr;
    // Without a connection the entry keeps its zeros, player among them.
    if (LocalDBHelper::getInstance()->GetDBConnection(connection))
      report_.stored[report_.begun] = readBooks(*connection);
    // A running total. The writes of one action are the difference from the entry before: 120 and
    // then 131 make 11.
    report_.operationsAt[report_.begun] = disk_.operations();
    report_.videos[report_.begun] = static_cast<int>(std::ranges::count_if(
        player.device().analytics(), [](const std::string& call) { return call.starts_with("LogEarnedIAP|Ads"); }));
    // Set last: while it is behind begun, the entries of the action under way may be incomplete.
    report_.ended = report_.begun;
  }

 private:
  // Notes only what the present screen shows. The rest keeps its last value, and seenIn tells how
  // old that is.
  void look(Player& player) {
    Seen& seen = report_.seen;
    // The member pointer picks the same field in both structs: 150 coins seen at the end of action
    // 4 give seen.coins = 150 and seenIn.coins = 4.
    const auto note = [&](int Seen::*what, int value) {
      seen.*what = value;
      report_.seenIn.*what = report_.begun;
    };
    if (const auto headers = player.shown<HeaderBar>(); !headers.empty()) {
      note(&Seen::coins, std::stoi(headers.back()->balanceLabel()->text()));
    }
    // The finished puzzle comes back to this same screen, so the screen alone does not tell
    // whether its pictures are for sale.
    if (player.screen() == kViewChildlevel && inCollectionForSale_) {
      note(&Seen::locks, static_cast<int>(player.images("PriceLock.png").size()));
    }
    // The caption tells June from the other months, which share this screen.
    if (player.screen() == kViewDPChildlevel && player.sees("1 June")) {
      note(&Seen::lockedInJune, static_cast<int>(player.images("DPLocked_2.png").size()));
    }
    if (player.screen() == kViewGame) {
      const Table table(player);
      note(&Seen::locked, table.count(Whereabouts::kLocked));
      // The count is a label and the first child of the badge; this throws when that child is
      // missing or no label.
      const auto& badge = player.image("CountIndicator.png")->children();
      note(&Seen::hints, std::stoi(dynamic_cast<const engine::Label&>(*badge.at(0)).text()));
    }
    if (player.isOpen(kViewSettingsPopup)) note(&Seen::music, player.shown<engine::Switch>().at(0)->isOn());
    // Asked of the game and not read off a screen, so it is noted at the end of every action.
    note(&Seen::ratingDue, RatingManager::GetInstance()->IsRatingCheckRequired());
  }

  const support::FaultyDisk& disk_;
  Report& report_;
  // How many lines of the log earlier calls of end have searched.
  std::size_t logLines_ = 0;
  bool inCollectionForSale_ = false;
};

// Two pieces of one row, the edge one and its neighbour, that join on the board away from home and then lock together
// when the edge one is taken home. All four places are clear of the hint's piece.
struct Pair {
  Cell edge, inner;
  engine::Vec2 at, offset;  // where the edge one is put down, and its neighbour beside it
};

// Tries the rows in order and puts the pair down two rows further, in the last two columns. Row 0
// uses (0,0), (1,0), (2,2) and (3,2); row 1 uses (0,1), (1,1), (2,3) and (3,3). These sets share
// no cell, so with a single locked piece one of the two rows is clear.
Pair pairToJoin(const Table& table) {
  const auto clear = [&](Cell cell) { return table.whereIs(cell).place != Whereabouts::kLocked; };
  for (int row = 0; row < kSide; ++row) {
    const Cell edge{0, row}, inner{1, row}, spot{2, (row + 2) % kSide}, beside{3, (row + 2) % kSide};
    if (clear(edge) && clear(inner) && clear(spot) && clear(beside)) {
      // The offset is the distance between the two homes, so the pieces lie side by side just as
      // they do in the picture.
      return {edge, inner, table.board().homeOf(spot), table.board().homeOf(inner) - table.board().homeOf(edge)};
    }
  }
  throw std::logic_error("no row is clear of the hint's piece");
}

void playPuzzle(Player& player, Script& script, Report& report) {
  Table table(player);
  script.begin("being asked for a rating");
  // The answer is dropped: when no prompt comes, the next action finds none open and taps nothing.
  within(player, 3, [&] { return player.isOpen(kViewRatingPopup); });
  script.end(player);

  script.begin("answering the rating prompt");
  if (player.isOpen(kViewRatingPopup)) player.tapText(localized("rating_letsdo"));
  player.wait(0.5f);
  script.end(player);

  script.begin("taking a hint");
  player.tapImage("IdeaButton.png");
  if (table.count(Whereabouts::kLocked) == 0) player.tapImage("IdeaButton.png");  // the first did not happen
  // Only the hint has locked a piece so far, so a locked cell is the hint's. Without one hintCell
  // stays -1. It is set directly, so seenIn has no entry for it.
  for (const Cell cell : allCells(kSide)) {
    if (table.whereIs(cell).place == Whereabouts::kLocked) report.seen.hintCell = cell.indexIn(kSide);
  }
  script.end(player);

  const Pair pair = pairToJoin(table);
  script.begin("joining two pieces");
  table.dropOnBoard(pair.edge, pair.at);
  table.dropOnBoard(pair.inner, pair.at + pair.offset);
  script.end(player);

  script.begin("locking the group");
  // Only the edge piece is dragged. A neighbour that did not join stays behind and is brought home
  // by the loop below.
  table.dropOnBoard(pair.edge, table.board().homeOf(pair.edge));
  script.end(player);

  script.begin("watching a video");
  player.tapImage("AdsButton.png");
  player.wait(6);
  script.end(player);

  for (const Cell cell : allCells(kSide)) {
    // Asked anew before each move. After the hint and the group, 16 - 1 - 2 = 13 moves are left on
    // a sound disk.
    if (table.whereIs(cell).place == Whereabouts::kLocked) continue;
    script.begin("moving a piece home");
    table.dragHome(cell);
    script.end(player);
  }

  script.begin("finishing the puzzle");
  within(player, 15, [&] { return player.screen() == kViewChildlevel; });
  script.end(player);
}

}  // namespace

// Reads everything in one query, so that the values belong to one moment. The LEFT JOINs from a
// single made-up row give a result even when the player's rows are missing; player is then 0. sum
// and max over no rows are NULL, hence ifnull, which count does not need. dailyTogether is 1 when
// no day or only the first is open, or when the latest open day's month and year are the latest
// open ones: a day in month 42 with month 43 open gives 0.
Books readBooks(database::Connection& connection) {
  Books books{};
  const std::string board = database::boardTable(kGrid4x4, false);
  connection.run(
      {"SELECT UserData.rowid IS NOT NULL, Coins, Hints, "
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
       "Sound, Music, "
       "(SELECT count(*) FROM DPChildlevel WHERE Unlocked IS 1), (SELECT count(*) FROM DPSublevel WHERE Unlocked IS "
       "1), "
       "(SELECT count(*) FROM DPLevel WHERE Unlocked IS 1), " +
       std::string(kDailyTogether) +
       ", "
       "(SELECT count(*) FROM DPChildlevel WHERE Sublevelid = " +
       std::to_string(kJune2024) +
       " AND Unlocked IS NOT 1), "
       "(SELECT CASE WHEN Param2 IS '1' THEN 2 WHEN Param2 LIKE '0,%' THEN 1 ELSE 0 END FROM Settings WHERE Id = 1), "
       "(SELECT Param4 IS '1' FROM Settings WHERE Id = 1) "
       "FROM (SELECT 1) LEFT JOIN UserData LEFT JOIN UserPref"},
      [&](database::Row& row) {
        // The 22 columns are taken by position, so a new one must go into the query and into this
        // list at the same place.
        row.into(books.player, books.coins, books.hints, books.bought, books.prices, books.gifts, books.giftCoins,
                 books.giftHints, books.paid, books.stars, books.inProgress, books.percent, books.lockedMask,
                 books.sound, books.music, books.dailyDays, books.dailyMonths, books.dailyYears, books.dailyTogether,
                 books.lockedInJune, books.rating, books.consent);
      });
  return books;
}

void playSession(const std::string& dataFolder, const support::FaultyDisk& disk, Report& report) {
  // Made before the player and so destroyed after it, since the player's frame callback points to
  // it.
  Script script(disk, report);
  script.begin("the first start");
  // Begun before the player exists, so what its making writes belongs to the first action. Loading
  // is held back until the watcher is in place, so a notice during it is seen.
  Player player({.dataFolder = dataFolder, .load = false});
  script.watch(player);
  player.finishLoading();
  script.end(player);

  script.begin("tapping OK on the notice");
  if (player.isOpen(kViewConsentPopup)) {
    player.wait(kPopIn);
    player.tapText(localized("consent_ok"));
  }
  script.end(player);

  script.begin("opening a collection for sale");
  support::tapTile(player, "Landscapes");
  support::tapTile(player, "High Country");
  support::waitForThumbnails(player);
  // Set before end, whose look counts the locks; the thumbnails must be there by then.
  script.lookAtLockBadges(true);
  script.end(player);

  script.begin("buying it");
  support::tapTile(player, 0);
  player.wait(1);
  if (player.isOpen(kViewPromptBuyPopup)) player.tap(support::centreOf(player.image("PlayButton.png")));
  player.wait(2);
  script.end(player);

  script.begin("coming back five days later");  // when the daily puzzles open a day and the rating prompt is due
  player.comeBackAt(support::localTime(2024, 6, 20));
  script.end(player);

  script.begin("claiming the gift");
  if (player.isOpen(kViewDailyRewardPopup)) player.tapImage("RedFullBox.png");
  player.wait(5);
  script.end(player);

  script.begin("opening the daily puzzles of June");
  script.lookAtLockBadges(false);
  // The bound of three keeps a screen that will not close from holding the session up for ever.
  for (int back = 0; back < 3 && player.screen() != kViewLevel; ++back) {
    player.pressBack();
    player.wait(1);
  }
  player.tapImage("DPDown.png");
  support::tapTile(player, "2024");
  if (player.screen() == kViewDPSublevel) support::tapTile(player, "June");  // unless the year is shown locked
  script.end(player);

  script.begin("starting a 4 x 4 puzzle");
  engine::clock::setTime(support::localTime(2024, 6, 20, 13));  // which makes the hint's piece the same every time
  support::putOnDevice(player);
  support::openOptions(player);
  if (player.isOpen(kViewChooseContinuePopup)) player.tapText("Start New");
  support::choose(player, kSide);
  player.tapText("Start");
  // Without the board the puzzle's actions are left out, but the music is still turned off.
  const bool playing = within(player, 5, [&] { return player.screen() == kViewGame; });
  script.end(player);

  if (playing) playPuzzle(player, script, report);

  script.begin("turning the music off");
  if (player.screen() != kViewChildlevel) player.pressBack();
  player.tapImage("SettingsButton.png");
  player.wait(0.3f);
  // look reads this same first switch as the music, so both depend on its place in the pop-up.
  player.tap(player.shown<engine::Switch>().at(0));
  script.end(player);
  // Not reached when an exception ends the session, which sets that apart from one played through.
  report.finished = true;
}

}  // namespace abuse
