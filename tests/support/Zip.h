#pragma once

#include <string>
#include <vector>

namespace support {

struct ZipEntry {
  std::string name;
  std::string content;
};

// The bytes of an archive with exactly these entries, whatever their names. Contents are stored uncompressed, so a test
// can find one and damage it.
std::string zipOf(const std::vector<ZipEntry>& entries);

}  // namespace support
