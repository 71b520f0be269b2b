/*
 * Records how network operations end, so that a test can compare the notices as text; each notice
 * also replaces the kept operation and context with its own.
 */
#pragma once

#include <string>
#include <vector>

#include "online/FetchImageOp.h"

// Writes down what operations tell it, as in "status 1, saved" or "abandoned, status 4".
class Receiver final : public IRequestCallBack {
 public:
  void Callback(BaseNetworkOp* operation, const void* context) override {
    const FetchImageOp* download = FetchImageOp::from(operation);
    note("", *operation, context);
    // Has to follow note, because it adds to the entry that note has just pushed.
    if (download && download->GetFileOperationsSucess()) heard.back() += ", saved";
  }

  void OnAbandoned(BaseNetworkOp* operation, const void* context) override { note("abandoned, ", *operation, context); }

  std::vector<std::string> heard;
  std::shared_ptr<BaseNetworkOp> keptOperation;
  const void* lastContext = nullptr;

 private:
  void note(const std::string& how, BaseNetworkOp& operation, const void* context) {
    heard.push_back(how + "status " + std::to_string(operation.GetStatus()));
    // Shared ownership keeps the operation readable after its end. shared_from_this needs the
    // operation to be held by a shared_ptr already.
    keptOperation = operation.shared_from_this();
    lastContext = context;
  }
};
