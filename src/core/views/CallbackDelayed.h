#pragma once

#include <string>

#include "engine/scene/Node.h"

// Hands a text and a flag to a callback half a second from now. The scene holds the node meanwhile.
class CallbackDelayed : public engine::Node {
 public:
  using Callback = std::function<void(std::string text, bool flag)>;

  static engine::Ref<CallbackDelayed> create();

  void Start(Callback callback, std::string text, bool flag);  // on the main thread
  void ExecuteCallback();

 private:
  Callback callback_;
  std::string strText;
  bool bFlag = false;
};
