#pragma once

#include <vector>

#include "core/events/EventManager.h"

namespace support {

// A copy of every event of one type that is fired while this object lives.
template <class Event>
class Heard : public std::vector<Event> {
  void keep(Event* event) { this->push_back(*event); }

  Subscription subscription_{this, &Heard::keep};
};

}  // namespace support
