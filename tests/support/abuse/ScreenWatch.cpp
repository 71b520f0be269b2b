/*
 * Watches which views are on show and for how long. After each step, check() drops the views that
 * have closed, compares the open ones with the table of known views, and counts frames in
 * framesOpen_, from which describe() names them. checkNothingPilesUp() is separate and compares
 * the size of the scene with the smallest seen so far. A broken rule throws a Fault.
 */
#include "support/abuse/ScreenWatch.h"

#include <ranges>

#include "engine/scene/Stage.h"
#include "engine/system/Format.h"

using namespace engine;

namespace abuse {
namespace {

struct KnownView {
  const char* name;
  // Zero means no limit.
  float mostSeconds = 0;  // for one that the player can only wait out
};

// A view missing from this table is a Fault as soon as it shows, so a new view needs an entry
// here.
const std::map<int, KnownView> kReachable{
    {kViewLoading, {"loading", 1}},
    {kViewLaunch, {"my puzzles"}},
    {kViewLevel, {"categories"}},
    {kViewDPLevel, {"years"}},
    {kViewSublevel, {"collections"}},
    {kViewDPSublevel, {"months"}},
    {kViewChildlevel, {"pictures"}},
    {kViewDPChildlevel, {"days"}},
    {kViewGame, {"game"}},
    {kViewGameOptions, {"options"}},
    {kViewGameCompleted, {"completion", 6}},
    {kViewRatingPopup, {"rating"}},
    {kViewWaitPopup, {"wait", 31}},
    {kViewSettingsPopup, {"settings"}},
    {kViewInviteUserPopup, {"invite"}},
    {kViewDailyRewardPopup, {"daily reward"}},
    {kViewOptOutPopup, {"opt-out"}},
    {kViewMessagePopup, {"message"}},
    {kViewPromptBuyPopup, {"buy"}},
    {kViewConsentPopup, {"consent"}},
    {kViewChooseContinuePopup, {"continue"}},
};

// The previews and thumbnails that hidden views keep until their next use, and a reward that is still flying.
constexpr int kNodesKept = 10;

// Relies on the numbering of the view types: every popup must come at or after kViewRatingPopup,
// and every screen before it.
bool isPopup(int type) { return type >= kViewRatingPopup; }

// In drawing order.
auto openViews() {
  return stage::scene()->children() | std::views::filter([](const Ref<Node>& node) {
           return node->isVisible() && node->tag() != kNoTag && node->tag() != kViewToast;
         });
}

const KnownView& known(int type) {
  if (!kReachable.contains(type)) throw Fault(format("view %d is on show, to which nothing should lead", type));
  return kReachable.at(type);
}

int countNodes(const Node& node) {
  int count = 1;
  for (const Ref<Node>& child : node.children()) count += countNodes(*child);
  return count;
}

}  // namespace

void ScreenWatch::check(Step step) {
  // Closed views go first, so one that opens again starts from zero frames and is tallied again.
  std::erase_if(framesOpen_, [this](const auto& view) { return !player_.isOpen(_viewtypes(view.first)); });
  if (!player_.isOpen(player_.screen())) throw Fault("the current screen is hidden");

  for (const Ref<Node>& view : openViews()) {
    const auto [name, mostSeconds] = known(view->tag());
    if (!isPopup(view->tag()) && view->tag() != player_.screen()) throw Fault("two screens are on show");
    if (!framesOpen_.contains(view->tag())) ++tally_[format("view: %s", name)];

    // Adds 1 for a frame and 0 for any other step. The subscript also enters a new view, so the
    // tally above has to look before this line.
    const float seconds = (framesOpen_[view->tag()] += step == Step::kFrame) * support::Player::kFrame;
    if (mostSeconds > 0 && seconds > mostSeconds) throw Fault(format("\"%s\" does not end", name));
  }
}

void ScreenWatch::checkNothingPilesUp() {
  // My Puzzles rebuilds itself while it is hidden.
  const int nodes = countNodes(*stage::scene()) - countNodes(*player_.views().view(kViewLaunch));
  // Zero stands for no measurement yet. With a low of 200 nodes, 210 still pass and 211 throw.
  if (fewestNodes_ == 0 || nodes < fewestNodes_) fewestNodes_ = nodes;
  if (nodes > fewestNodes_ + kNodesKept) throw Fault(format("the scene grew from %d to %d nodes", fewestNodes_, nodes));
}

// Needs at least one open view, since back() has no meaning on an empty range.
Node& ScreenWatch::front() const { return *openViews().back(); }

std::string ScreenWatch::describe() const {
  std::string names;
  // Tells what the last check() found, in order of type number and not of drawing. Only types that
  // known() accepted get into the map.
  for (const auto& [type, frames] : framesOpen_) names += (names.empty() ? "" : " + ") + std::string(known(type).name);
  return names;
}

std::vector<std::string> ScreenWatch::reachableViews() {
  std::vector<std::string> names;
  // The format must match the one in check(), so that a view never seen appears as a zero under
  // the same name.
  for (const auto& [type, view] : kReachable) names.push_back(format("view: %s", view.name));
  return names;
}

}  // namespace abuse
