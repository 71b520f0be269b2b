/*
 * Plays the options screen, from choosing a picture to the running puzzle. A Picture is looked up
 * as a database record, an event and a view switch bring up the screen for it, and drags and taps
 * then set the grid size and the rotation. startPuzzle chains these steps and waits for the game
 * screen; continuePuzzle leaves out the file copy and the settings and resumes a saved game.
 */
#include "support/OptionsScreen.h"

#include <algorithm>
#include <stdexcept>

#include "database/LocalDBManager.h"
#include "engine/system/Files.h"
#include "engine/widgets/Switch.h"
#include "generation/PuzzleSelectDim.h"
#include "support/Player.h"

namespace support {
namespace {

constexpr float kPopIn = 0.25f;

}  // namespace

_ChildlevelData Picture::record() const {
  std::vector<_ChildlevelData> pictures;
  LocalDBManager::getInstance()->getChildlevelData(collection, pictures, daily);
  return pictures.at(index);
}

void putOnDevice(Player& player, const Picture& picture) {
  const std::string path = picture.record().imageURL;
  if (engine::files::exists(player.dataFolder() + path)) return;
  engine::files::write(player.dataFolder() + path, engine::files::read(buildFolder() + "content/" + path).value());
}

void openOptions(Player& player, const Picture& picture) {
  const _ChildlevelData record = picture.record();
  fireEvent(EventSwitchChildLevel(picture.collection, record.childlevelId, record.imageURL, record.imageURL,
                                  picture.daily ? kGameModeDaily : kGameModeRegular));
  player.views().switchView(kViewGameOptions);
  player.wait(kPopIn);
}

void choose(Player& player, int side, bool rotation) {
  const PuzzleSelectDim* selector = player.shown<PuzzleSelectDim>().at(0);
  // The position in kGridSizes; a side that is not listed gives one past the last.
  const auto wanted = std::ranges::find(kGridSizes, side) - kGridSizes.begin();
  const engine::Vec2 slot = centreOf(selector);
  const float place = player.image("Puzzle_16.png")->width();
  while (selector->getSelectedOption() != wanted) {
    const int before = selector->getSelectedOption();
    // A drag to the left raises the option, so going from 0 to 2 takes drags of minus one picture
    // width. If one has no effect, the check below ends what would be an endless loop.
    player.drag(slot, slot + engine::Vec2{before < wanted ? -place : place, 0});
    if (selector->getSelectedOption() == before) throw std::runtime_error("the grid selector does not move");
  }
  if (const auto* mode = player.shown<engine::Switch>().at(0); mode->isOn() != rotation) player.tap(mode);
}

void Player::startPuzzle(const Puzzle& puzzle) {
  putOnDevice(*this, puzzle.picture);
  openOptions(*this, puzzle.picture);
  if (isOpen(kViewChooseContinuePopup)) tapText("Start New");
  choose(*this, puzzle.side, puzzle.rotation);
  tapText("Start");
  waitUntil([this] { return screen() == kViewGame; });
}

void Player::continuePuzzle(const Picture& picture) {
  openOptions(*this, picture);
  tapText("Continue");
  waitUntil([this] { return screen() == kViewGame; });
}

}  // namespace support
