#pragma once

class BaseNetworkOp;

// Hears the result of a network operation, at most once, with the context its caller gave. The operation is freed
// right after the call.
class IRequestCallBack {
 public:
  virtual void Callback(BaseNetworkOp* operation, const void* context) = 0;

  // Heard instead when the operation ends without a result: no server answered, or its answer was unusable.
  virtual void OnAbandoned(BaseNetworkOp*, const void*) {}

 protected:
  ~IRequestCallBack() = default;
};
