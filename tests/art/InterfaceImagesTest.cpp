/*
 * Checks that each image and particle effect on a fixed list can be found in all four resolution
 * sets. The list is built from plain names and numbered families, and each file is read through
 * the search path and judged by its first bytes. For effects, the texture name is cut out of the
 * definition file and that texture is looked up beside it. The asset folder has to be set before
 * the search folders are tried in turn.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "art/SearchPaths.h"
#include "engine/system/Files.h"
#include "support/Folders.h"

namespace files = engine::files;

namespace {

// What the screens ask for, written out apart from art/interface/images.txt so that a slip there shows here.
constexpr const char* kSingleImages = R"(
    AD1_image AdsButton AppLogo BackButton Background BadgeCompleteInner BadgeCompleteOuter CategoriesDown
    CategoriesRing Cloud Coin CoinHolder CoinHolderSmall CoinSmall CountIndicator DPDown DPLock DPLocked_1 DPLocked_2
    DPRing DailyRewardCoin DailyRewardHint EyeButton EyeCloseButton FreeBanner GoldenStar2 HSeperator Hourglass1
    IdeaButton ImageHolderBorder_1 ImageHolderBorder_2 ImagetoSolve InviteFriends InviteOthers LevelDoneCheck LevelTile
    LoadProgress LockButton MagnifyButton MagnifyPlusButton MagnifyPlusPlusButton Mail MessagePopup MoveEdgesEmpty
    MoveEdgesFilled Music MyPuzzleDown MyPuzzleRing PiecesMoveIn PiecesMoveOut PlayButton PopupCloseButton
    PopupCloseButtonSmall Popupbackground Popupsmallbackground PriceInd PriceLock PromoTile PuzzleAllBgs PuzzleBGHolder
    PuzzlePieceBorder PuzzlePieceHolder RewardCoin RewardHint RewardInd RewardShine RotatePiece RoundButtonSmall
    SelectedUp SettingsButton Sound StarEmptyHolder StarFilledHolder SublevelCompleteInner SublevelCompleteOuter
    SublevelContainer Switch_bg Switch_off Switch_on Switch_thumb Text ToastPopup TopTray Tray_LeftShow Tray_RightShow
    Tutorial UnLockButton facebook_large)";

// Expands the list into file names. The plain names are split at white space, so line breaks in
// the text do not matter, and each gets ".png"; JPEG images are therefore added separately.
std::vector<std::string> imageNames() {
  std::vector<std::string> names{"Promo1.jpg"};
  std::istringstream singles(kSingleImages);
  for (std::string name; singles >> name;) names.push_back(name + ".png");
  for (int month = 1; month <= 12; ++month) names.push_back("BG" + std::to_string(month) + ".jpg");
  // The name holds the number of pieces, not the side: a side of 4 gives Puzzle_16.png and a side
  // of 20 gives Puzzle_400.png.
  for (int side : {4, 6, 8, 10, 12, 15, 20}) names.push_back("Puzzle_" + std::to_string(side * side) + ".png");
  // Each board has a full and a small image, such as PuzzleBg1.png and PuzzleBg1_small.png.
  for (int board = 1; board <= 5; ++board) {
    for (const char* ending : {".png", "_small.png"}) names.push_back("PuzzleBg" + std::to_string(board) + ending);
  }
  for (const std::string colour : {"Blue", "Red", "Yellow"}) {
    for (const char* part : {"FullBox.png", "BoxBottom.png", "BoxTop.png"}) names.push_back(colour + part);
  }
  return names;
}

// The texture that a particle effect names, in the effect's own folder; empty when there is no such effect.
std::string textureOf(const std::string& effect) {
  const std::string path = files::resolve(effect);
  const std::string definition = files::read(path).value_or("");
  // The two tags must stand next to each other in exactly this form. A definition with a space or
  // line break between them counts as naming no texture.
  const std::string opening = "<key>textureFileName</key><string>";
  const size_t key = definition.find(opening);
  if (key == std::string::npos) return "";
  const size_t start = key + opening.size();
  // The folder keeps its trailing slash, and the name ends at the next "<". An effect at
  // "x/particles/e.plist" with "t.png" between the string tags gives "x/particles/t.png".
  return path.substr(0, path.rfind('/') + 1) + definition.substr(start, definition.find('<', start) - start);
}

}  // namespace

TEST(InterfaceImages, EveryImageAndEffectIsOnTheSearchPathOfEverySet) {
  files::setAssetFolder(support::buildFolder() + "assets/");

  for (const auto& folders : kSearchPaths) {
    SCOPED_TRACE(folders.back());
    files::setSearchFolders(folders);
    for (const std::string& name : imageNames()) {
      // PNG and JPEG files are told apart by their opening bytes, so a file saved under the wrong
      // extension fails. A missing file reads as empty text and fails in the same way.
      const char* signature = name.ends_with(".png") ? "\x89PNG" : "\xFF\xD8";
      EXPECT_TRUE(files::read(name).value_or("").starts_with(signature)) << name;
    }
    for (const std::string effect : {"Confetti1", "Confetti2", "firework1"}) {
      EXPECT_TRUE(files::exists(textureOf("particles/" + effect + ".plist"))) << effect;
    }
  }
}
