/*
 * Builds a ZIP archive in memory in one pass over the entries. Each entry adds its header and
 * content to one string and its directory record to another, and the closing record then gives the
 * sizes of both.
 */
#include "support/Zip.h"

#include <cstdint>

namespace support {
namespace {

// The lowest byte comes first: 20 in two bytes becomes 0x14, 0x00.
std::string littleEndian(std::uint64_t value, int bytes) {
  std::string text;
  for (int i = 0; i < bytes; ++i) text += static_cast<char>(value >> 8 * i);
  return text;
}

std::string zeros(std::size_t count) { return std::string(count, '\0'); }

// CRC-32 taken bit by bit, lowest bit first; empty input gives 0.
std::uint32_t checksum(const std::string& bytes) {
  constexpr std::uint32_t kPolynomial = 0xEDB88320;
  std::uint32_t crc = ~0u;
  for (unsigned char byte : bytes) {
    crc ^= byte;
    for (int bit = 0; bit < 8; ++bit) crc = crc >> 1 ^ (crc & 1 ? kPolynomial : 0);
  }
  return ~crc;
}

}  // namespace

std::string zipOf(const std::vector<ZipEntry>& entries) {
  const std::string version = littleEndian(20, 2);
  std::string files, directory;
  for (const auto& [name, content] : entries) {
    const std::string size = littleEndian(content.size(), 4);
    const std::string facts =
        version + zeros(8) + littleEndian(checksum(content), 4) + size + size + littleEndian(name.size(), 2) + zeros(2);
    // Must run before `files` grows, because its size at this moment is the offset of the entry's
    // header.
    directory += "PK\1\2" + version + facts + zeros(10) + littleEndian(files.size(), 4) + name;
    files += "PK\3\4" + facts + name + content;
  }
  const std::string count = littleEndian(entries.size(), 2);
  return files + directory + "PK\5\6" + zeros(4) + count + count + littleEndian(directory.size(), 4) +
         littleEndian(files.size(), 4) + zeros(2);
}

}  // namespace support
