/*
 * Keeps one list of handlers per event type and delivers by the event's exact type, so a handler
 * for a base type does not hear derived events.
 */
#include "core/events/EventManager.h"

#include <algorithm>

void EventManager::add(TypeInfo type, Handler handler) { handlers[type].push_back(std::move(handler)); }

void EventManager::removeFirst(TypeInfo type, const std::function<bool(const HandlerFunctionBase*)>& matches) {
  const auto found = handlers.find(type);
  if (found == handlers.end()) return;

  auto& list = found->second;
  const auto handler = std::ranges::find_if(list, matches, &Handler::get);
  // An emptied list stays in the map, since deliver may be holding a reference to it.
  if (handler != list.end()) list.erase(handler);
}

void EventManager::deliver(EventBase* event) {
  const auto found = handlers.find(typeid(*event));
  if (found == handlers.end()) return;

  // The snapshot shares the handlers, so one that removes itself finishes its call.
  const std::vector<Handler>& registered = found->second;
  const std::vector<Handler> snapshot = registered;
  for (const Handler& handler : snapshot) {
    // Looks in the live list, because an earlier handler may have removed this one.
    if (std::ranges::find(registered, handler) != registered.end()) handler->call(event);
  }
}
