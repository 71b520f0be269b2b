#pragma once

#include <functional>
#include <string>

// The platform's share sheet. Each call answers whether the Java side took the request.
class NativeShare {
 public:
  // Called on the main thread, half a second after the result. Only the latest share's callback is kept.
  using Callback = std::function<void(std::string destination, bool done)>;

  static bool Init();

  static bool ShareMessage(const std::string& message, const std::string& link, Callback callback);
  static bool ShareTextMessage(const std::string& message, const std::string& link, Callback callback);
  static bool ShareImage(const std::string& message, const std::string& link, const std::string& imagePath,
                         Callback callback);
  static bool ShareEmail(const std::string& subject, const std::string& body);
};
