#pragma once

#include <string>

namespace support {

// The folder this program was built in, with "assets/", "content/" and the library inside. Ends with "/".
std::string buildFolder();

// A new, empty folder that is removed with this object.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::string& path() const { return path_; }  // ends with "/"

 private:
  std::string path_;
};

}  // namespace support
