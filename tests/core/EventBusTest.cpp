/*
 * Checks the order and lifetime of event registrations by letting small listeners append letters
 * to one shared string. fireShow clears the string, fires one event and returns what was written,
 * so the result shows who was called and in what order.
 */
#include <gtest/gtest.h>

#include <optional>

#include "core/events/Events.h"

namespace {

std::string heard;

struct Listener {
  char name;
  std::function<void()> thenDo;

  // The name is written before the follow-up runs, so anything a nested event writes comes after
  // it.
  void OnShow(EventShowWait*) {
    heard += name;
    if (thenDo) thenDo();
  }
  void OnHide(EventHideWait*) { heard += '-'; }
  void OnLevel(EventLevelChanged* event) { heard += event->strLevelName; }

  void listen() { EventManager::GetInstance()->RegisterForEvent(this, &Listener::OnShow); }
  void leave() { EventManager::GetInstance()->UnRegisterForEvent(this, &Listener::OnShow); }
};

std::string fireShow() {
  heard.clear();
  fireEvent(EventShowWait());
  return heard;
}

// Removing a listener that was never registered changes nothing. With a registered twice, one
// removal takes away its earliest entry, turning "aba" into "ba", and the second leaves "b".
TEST(EventBus, EachRegistrationIsCalledInOrderAndNeedsItsOwnRemoval) {
  Listener a{'a'}, b{'b'}, stranger{'s'};
  stranger.leave();
  EXPECT_EQ(fireShow(), "");

  for (Listener* listener : {&a, &b, &a}) listener->listen();
  stranger.leave();
  EXPECT_EQ(fireShow(), "aba");
  a.leave();
  EXPECT_EQ(fireShow(), "ba");
  a.leave();
  EXPECT_EQ(fireShow(), "b");
}

// In the first round, f removes itself and r, adds n and fires a nested event that writes "-". The
// removed r is skipped and n must wait for the next round, so the results are "f-l" and then "ln".
TEST(EventBus, HandlersMayFireRegisterAndUnregister) {
  Listener first{'f'}, removed{'r'}, last{'l'}, added{'n'};
  const Subscription nested{&first, &Listener::OnHide};
  first.thenDo = [&] {
    first.leave();
    removed.leave();
    added.listen();
    fireEvent(EventHideWait());
  };
  for (Listener* listener : {&first, &removed, &last}) listener->listen();

  EXPECT_EQ(fireShow(), "f-l");
  EXPECT_EQ(fireShow(), "ln");
}

TEST(EventBus, ASubscriptionHearsItsOwnTypeWhileItLives) {
  Listener listener{'a'};
  // The optional lets the subscription end in the middle of the test, before the listener itself
  // goes.
  std::optional<Subscription> subscription(std::in_place, &listener, &Listener::OnLevel);

  EventLevelChanged event(1, "Birds");
  // The event is passed as its base type, yet it must reach the listener of its actual type. The
  // daily event and the one fired after the reset add nothing, so the name appears once.
  EventManager::GetInstance()->FireEvent<EventBase>(&event);
  fireEvent(EventDPLevelChanged(1, "2024"));
  subscription.reset();
  fireEvent(event);

  EXPECT_EQ(heard, "Birds");
}

}  // namespace
