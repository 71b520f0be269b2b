#pragma once

#include <functional>
#include <map>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "core/services/Singleton.h"

// The root of every event. An event lives on its publisher's stack, so a handler copies what it keeps.
struct EventBase {
  virtual ~EventBase() = default;
};

class HandlerFunctionBase {
 public:
  virtual ~HandlerFunctionBase() = default;
  virtual void call(EventBase* event) = 0;
};

template <class Subscriber, class Event>
class MemberFunctionHandler : public HandlerFunctionBase {
 public:
  using Function = void (Subscriber::*)(Event*);

  MemberFunctionHandler(Subscriber* object, Function function) : instance(object), memberFunction(function) {}

  void call(EventBase* event) override { (instance->*memberFunction)(static_cast<Event*>(event)); }
  bool contains(Subscriber* object, Function function) const {
    return instance == object && memberFunction == function;
  }

 private:
  Subscriber* instance;
  Function memberFunction;
};

using TypeInfo = std::type_index;

// The event bus. Firing an event runs the handlers of its type at once, in the order they were registered. A handler
// may fire, register and unregister: one added during a delivery waits for the next, one removed is not called.
class EventManager : Singleton<EventManager> {
 public:
  static EventManager* GetInstance() { return instance(); }

  template <class Subscriber, class Event>
  void RegisterForEvent(std::type_identity_t<Subscriber>* object, void (Subscriber::*function)(Event*)) {
    add(typeid(Event), std::make_shared<MemberFunctionHandler<Subscriber, Event>>(object, function));
  }

  // Undoes one registration.
  template <class Subscriber, class Event>
  void UnRegisterForEvent(std::type_identity_t<Subscriber>* object, void (Subscriber::*function)(Event*)) {
    removeFirst(typeid(Event), [=](const HandlerFunctionBase* handler) {
      const auto* member = dynamic_cast<const MemberFunctionHandler<Subscriber, Event>*>(handler);
      return member && member->contains(object, function);
    });
  }

  template <class Event>
  void FireEvent(Event* event) {
    deliver(event);
  }

  std::size_t handlerCount(TypeInfo type) const { return handlers.contains(type) ? handlers.at(type).size() : 0; }

 private:
  friend Singleton;
  using Handler = std::shared_ptr<HandlerFunctionBase>;

  EventManager() = default;

  void add(TypeInfo type, Handler handler);
  void removeFirst(TypeInfo type, const std::function<bool(const HandlerFunctionBase*)>& matches);
  void deliver(EventBase* event);

  std::map<TypeInfo, std::vector<Handler>> handlers;
};

//   fireEvent(EventLevelChanged(id, name));
template <class Event>
void fireEvent(Event event) {
  EventManager::GetInstance()->FireEvent(&event);
}

// Keeps a handler registered for as long as it lives. As a member it needs no line in a constructor or destructor:
//
//   Subscription economyChanged_{this, &LevelView::OnEconomyChanged};
class Subscription {
 public:
  template <class Subscriber, class Event>
  Subscription(std::type_identity_t<Subscriber>* object, void (Subscriber::*function)(Event*))
      : unregister_([=] { EventManager::GetInstance()->UnRegisterForEvent(object, function); }) {
    EventManager::GetInstance()->RegisterForEvent(object, function);
  }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { unregister_(); }

 private:
  std::function<void()> unregister_;
};
