#pragma once

class BaseNetworkOp;

// Hears the result of a network operation, at most once, with the context its caller gave. The operation is freed
// right after the call.
class IRequestCallBack {
 public:
  virtual void Callback(BaseNetworkOp* operation, const void* context) = 0;

 protected:
  ~IRequestCallBack() = default;
};
