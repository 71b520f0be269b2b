#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// Walks through the entries of a zip archive, from the first.
class ZipReader {
 public:
  // Nothing when the file is missing or is not a whole archive.
  static std::optional<ZipReader> open(const std::string& path);

  std::size_t entryCount() const { return entryCount_; }
  bool moveToNextEntry();

  // The name as the archive gives it, unchecked. Nothing when the entry's record is damaged.
  std::optional<std::string> entryName();

  // Hands the entry to `consume`, a buffer at a time. True when all of it was taken and its checksum was right.
  bool readEntry(std::span<char> buffer, const std::function<bool(std::string_view bytes)>& consume);

 private:
  ZipReader(void* archive, std::size_t entryCount);

  std::unique_ptr<void, int (*)(void*)> archive_;
  std::size_t entryCount_;
};

}  // namespace engine
