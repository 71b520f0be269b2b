#pragma once

#include <array>

#include "engine/widgets/Menu.h"

// My Puzzles, Categories and Daily, on a ledge at the foot of the window.
class TabBar : public engine::Node {
 public:
  enum Tab { kMyPuzzles, kCategories, kDaily };
  using Callbacks = std::array<engine::MenuItem::Callback, 3>;  // by Tab

  static engine::Ref<TabBar> create(Tab selected, const Callbacks& callbacks);

  TabBar(Tab selected, const Callbacks& callbacks);

  float ledgeTop() const;  // nothing shows below this height
  float top() const;       // of the selected tab's ring

 private:
  void addLedge();

  engine::Size tab_;
  float middle_;
};
