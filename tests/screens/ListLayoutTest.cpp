/*
 * Checks that the lists of tiles fit between the header and the tabs at many window sizes. For
 * each frame, one player is shown seven screens with several lengths of list, and the bounds of
 * the first and last tiles are compared with the open area, before and after scrolling to the end.
 */
#include <gtest/gtest.h>

#include "engine/scene/Screen.h"
#include "support/LibraryScreens.h"

using namespace engine;
using namespace support;

namespace {

// By the window's size in pixels.
class ListLayout : public testing::TestWithParam<Size> {
 protected:
  static Rect withCaption(const MenuItem& tile) {
    Rect area = tile.worldBounds();
    // The image's children can reach beyond the tile's own bounds, so a check of the tile alone
    // could miss a caption that is cut off.
    for (const auto& part : tile.image()->children()) area = area.joinedWith(part->worldBounds());
    return area;
  }

  // The part of the window between the header and the tabs.
  Rect openArea() const {
    const Rect visible = screen::visibleRect();
    const auto tabs = player.shown<TabBar>();
    // Heights grow upwards: without tabs the area starts at the window's lower edge. With a foot
    // at 100 and a header from 1000 up, it is 900 high.
    const float foot = tabs.empty() ? visible.y : tabs[0]->top();
    return {visible.x, foot, visible.width, player.shown<HeaderBar>().at(0)->worldBounds().y - foot};
  }

  void expectEveryRowInReach() {
    const Rect open = openArea();
    const Rect first = withCaption(*tiles(player).front());
    EXPECT_TRUE(open.encloses(first));
    // The first row must also sit close under the header: a tile 200 high may leave a gap of just
    // under 30.
    EXPECT_LT(open.top() - first.top(), 0.15f * first.height);

    scrollToEnd(player);
    const Rect last = withCaption(*tiles(player).back());
    EXPECT_TRUE(open.encloses(last));
    // A list that fits without scrolling stays at the top and may leave more room below its last
    // row.
    if (tileGrid(player).maxOffset() > 0) {
      EXPECT_LT(last.y - open.y, 0.3f * last.height);
    }
  }

  void expectBarsOnScreen() {
    for (const char* name : {"SettingsButton.png", "BackButton.png", "InviteFriends.png", "CoinHolder.png",
                             "SelectedUp.png", "MyPuzzleDown.png", "DPDown.png"}) {
      const Sprite* part = player.image(name);
      // Not every screen has all of these, so a missing one passes.
      EXPECT_TRUE(!part || screen::visibleRect().encloses(part->worldBounds())) << name;
    }
  }

  Player player{{.screen = GetParam(), .serveContent = false}};
};

TEST_P(ListLayout, EveryRowOfEveryListCanBeReached) {
  constexpr int kMostGamesListed = 24;
  for (const int count : {31, 12, 5, 2, 1}) {
    for (const _viewtypes screen :
         {kViewLaunch, kViewLevel, kViewDPLevel, kViewSublevel, kViewDPSublevel, kViewChildlevel, kViewDPChildlevel}) {
      SCOPED_TRACE(testing::Message() << count << " tiles on screen " << screen);
      showList(player, screen, count);

      // Stops here on a wrong count, since an empty list has no first or last tile to measure. Of
      // 31 games the launch screen lists 24, of 12 all 12.
      ASSERT_EQ(std::ssize(tiles(player)), screen == kViewLaunch ? std::min(count, kMostGamesListed) : count);
      expectEveryRowInReach();
      expectBarsOnScreen();
    }
  }
}

// The four design sizes, then frames that crop much of them.
INSTANTIATE_TEST_SUITE_P(Frames, ListLayout,
                         testing::Values(Size{640, 1136}, Size{1200, 1920}, Size{1536, 2048}, Size{1125, 2436},
                                         Size{550, 1000}, Size{680, 1000}, Size{595, 1000}, Size{690, 1000},
                                         Size{430, 1000}));

}  // namespace
