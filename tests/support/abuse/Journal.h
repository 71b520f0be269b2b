#pragma once

#include <functional>
#include <vector>

#include "support/abuse/Rig.h"

namespace abuse {

// What a player would miss if it were lost: the balances, purchases and gifts, and every cell of every saved board.
using Holdings = std::map<std::string, std::string>;
Holdings readHoldings();

// A run that was played to its end, step by step. A replay that is killed must have left what the run had stored by
// then.
class Journal {
 public:
  struct Entry {
    Step step;
    bool loading;
    long microseconds;
    Holdings changes;  // an empty text for what has gone
  };

  // Calls `play` in a process of its own, with the options that a Rig needs to be followed. Throws when it fails.
  Journal(Rig::Options options, const std::function<void(const Rig::Options&)>& play);

  const std::vector<Entry>& entries() const { return entries_; }
  Holdings after(std::size_t steps) const;

 private:
  std::vector<Entry> entries_;
};

}  // namespace abuse
