/*
 * Ties a libcurl handle to the request's completion and the answer being gathered, and frees
 * handle and headers with the object. The constructor prepares everything, and complete reports
 * the end.
 */
#pragma once

#include <curl/curl.h>

#include <memory>

#include "engine/net/Http.h"

namespace engine::http {

// One request as libcurl sees it, with the answer as far as it has come.
class Transfer {
 public:
  Transfer(const Request& request, std::function<void(Response&)> completion);
  // libcurl holds this object's address for receive, so it must stay where it was made.
  Transfer(const Transfer&) = delete;

  CURL* handle() const { return handle_.get(); }
  void complete(CURLcode result);

 private:
  template <class Value>
  void set(CURLoption option, Value value) {
    curl_easy_setopt(handle(), option, value);
  }
  void setAddress(const std::string& url);
  void setContent(const Request& request);
  void setPatience(long seconds);
  static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* transfer);

  std::string description_;
  std::function<void(Response&)> completion_;
  Response response_;
  // libcurl does not copy the header list. Declared before the handle, it is destroyed after it.
  std::unique_ptr<curl_slist, void (*)(curl_slist*)> headers_{nullptr, curl_slist_free_all};
  std::unique_ptr<CURL, void (*)(CURL*)> handle_{curl_easy_init(), curl_easy_cleanup};
};

}  // namespace engine::http
