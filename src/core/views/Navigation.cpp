/*
 * Looks the collection up in the local database, announces it with an event and switches to the
 * view that shows it. The daily flag picks both the event's type and the pair of views.
 */
#include "core/views/Navigation.h"

#include "core/views/ViewManager.h"
#include "database/LocalDBManager.h"
#include "engine/system/Files.h"

namespace {

template <class Event>
_viewtypes announceCollection(bool daily, int sublevelId, _viewtypes pictures, _viewtypes fallback) {
  _ChildTransitionData collection;
  // A failed read fires no event and leads to the fallback view.
  if (!LocalDBManager::getInstance()->getChildLevelTransitionData(daily, sublevelId, collection)) return fallback;
  fireEvent(Event(collection.levelId, collection.levelName, sublevelId, collection.bought, collection.cost,
                  collection.childCount, collection.collectionName,
                  engine::files::writableFolder() + collection.fetchURL));
  return pictures;
}

}  // namespace

void returnToCollection(bool daily, int sublevelId) {
  // The argument is worked out first, so the event has been fired before the view switches.
  ViewManager::GetInstance()->switchView(
      daily ? announceCollection<EventSwitchDPSubLevel>(daily, sublevelId, kViewDPChildlevel, kViewDPLevel)
            : announceCollection<EventSwitchSubLevel>(daily, sublevelId, kViewChildlevel, kViewLevel));
}
