/*
 * Builds the frame the library's screens share and answers its buttons. An init function makes the
 * tab bar, if there is one, then the header, and last the grid, whose area is what the others
 * leave free. The screen starts hidden, and its tiles come later from the derived screen. Whatever
 * touches the grid needs one of the init functions to have succeeded first.
 */
#include "screens/ListView.h"

#include "android/FirebaseEventsManager.h"
#include "core/services/GenericUtils.h"
#include "core/views/ViewManager.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/Screen.h"

using namespace engine;

namespace {
constexpr int kAboveGrid = 2;
}

bool ListView::initWithTabs(TabBar::Tab selected) {
  if (!BaseView::init()) return false;
  selectedTab_ = selected;

  const auto bound = [this](auto callback) { return std::bind_front(callback, this); };
  // The callbacks stand in the order of TabBar::Tab, since the bar picks them by the tab's number.
  const TabBar* tabs = add(
      TabBar::create(selected, {bound(&ListView::menuCallbackShowPuzzles), bound(&ListView::menuCallbackShowCategories),
                                bound(&ListView::menuCallbackShowDailyPuzzles)}),
      {.z = kAboveGrid});
  addHeaderAndGrid({.buttons = {{"InviteFriends.png", bound(&ListView::menuCallbackInviteFriends)},
                                {"SettingsButton.png", bound(&ListView::menuCallbackSettings)},
                                {"Tutorial.png", bound(&ListView::menuCallbackTutorial)}},
                    .reservedButtonWidths = 7.5f,
                    .balanceBounces = false},
                   tabs->ledgeTop(), tabs->top());
  return true;
}

bool ListView::initWithBackButton(HeaderBar::Layout header) {
  if (!BaseView::init()) return false;
  header.buttons = HeaderBar::backAndSettings(std::bind_front(&ListView::menuCallbackOnBack, this),
                                              std::bind_front(&ListView::menuCallbackSettings, this));
  // With no tab bar the grid reaches down to height 0, and the strip below the visible area counts
  // as covered.
  addHeaderAndGrid(header, 0, screen::visibleRect().y);
  return true;
}

// The grid ends where the header begins, so that no tile can be tapped through it.
void ListView::addHeaderAndGrid(const HeaderBar::Layout& header, float foot, float clearAbove) {
  header_ = add(HeaderBar::create(header), {.z = kAboveGrid});
  // With foot at 130, the header's lower edge at 900 and clearAbove at 145, the grid is 770 high
  // and its lowest 15 are covered.
  grid_ = add(TileGrid::create({0, foot, width(), header_->bounds().y - foot}, clearAbove - foot));
  setVisible(false);
}

void ListView::switchTo(_viewtypes screen) { ViewManager::GetInstance()->switchView(screen); }

void ListView::openTab(TabBar::Tab tab, _viewtypes screen) {
  if (tab != selectedTab_) switchTo(screen);
}

void ListView::showBalance() {
  // The header is null until addHeaderAndGrid has run.
  if (header_) header_->showStoredCoins();
}

void ListView::clearGrid() {
  grid_->clear();
  textures::forgetAll();
}

void ListView::menuCallbackSettings(Node*) { ViewManager::GetInstance()->showPopupView(kViewSettingsPopup); }

void ListView::menuCallbackInviteFriends(Node*) {
  ViewManager::GetInstance()->showPopupView(kViewInviteUserPopup);
  FirebaseEventsManager::LogEventOneParam("event_invite_friends_open", "click", 0);
}

void ListView::menuCallbackTutorial(Node*) { GenericUtils::getInstance()->OpenTutorialVideo(); }
