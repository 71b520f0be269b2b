#include "Bench.h"
#include "engine/scene/Screen.h"
#include "support/LibraryScreens.h"

namespace {

using namespace support;

constexpr int kFrames = 240;

// A finger takes the list from its top to its end. A list of one row follows it too, as far as it bounces.
double frameMilliseconds(Player& player) {
  waitForThumbnails(player);
  player.wait(7);  // until every tile has been visited
  player.draw();

  engine::Vec2 finger = engine::screen::size().centre();
  const engine::Vec2 stride{0.1f, std::max(tileGrid(player).maxOffset(), 50.0f) / kFrames};
  player.touchDown(finger);
  const double frame = bench::medianMilliseconds(kFrames, [&] {
    player.touchMove(finger += stride);
    player.step();
    player.draw();
  });
  player.touchUp(finger);
  return frame;
}

const bench::Measurement kScrolling("scrolling", [] {
  Player player;
  player.tapImage("DPDown.png");
  tapTile(player, "2024");
  tapTile(player, "May");
  const double month = frameMilliseconds(player);
  showList(player, kViewDPChildlevel, 2);
  return bench::Rows{{"frame scrolling a 31-day month / a one-row list", month, frameMilliseconds(player), 2}};
});

}  // namespace
