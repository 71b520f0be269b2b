/*
 * Wraps a minizip handle that is closed with the reader and holds the current entry. Opening
 * leaves it at the first entry; entryName and readEntry work on the current one, and
 * moveToNextEntry returns false after the last.
 */
#include "engine/system/ZipReader.h"

#include <minizip/unzip.h>

#include <fstream>

namespace engine {
namespace {

// An archive without entries is just its closing record, which minizip takes for "not found".
bool isEmptyArchive(const std::string& path) {
  constexpr std::size_t kRecordWithoutComment = 20;
  std::string expected = "PK\5\6";
  // Fills up with zeros, as an archive without entries has zero counts, size and offset.
  expected.resize(kRecordWithoutComment);
  std::string start(kRecordWithoutComment, '\0');
  return std::ifstream(path, std::ios::binary).read(start.data(), std::ssize(start)) && start == expected;
}

}  // namespace

ZipReader::ZipReader(void* archive, std::size_t entryCount) : archive_(archive, unzClose), entryCount_(entryCount) {}

std::optional<ZipReader> ZipReader::open(const std::string& path) {
  ZipReader reader(unzOpen64(path.c_str()), 0);
  unz_global_info64 info{};
  // For an empty archive the handle is null and info stays zeroed, so the reader has 0 entries.
  if (unzGetGlobalInfo64(reader.archive_.get(), &info) != UNZ_OK && !isEmptyArchive(path)) return std::nullopt;
  reader.entryCount_ = info.number_entry;
  return reader;
}

bool ZipReader::moveToNextEntry() { return unzGoToNextFile(archive_.get()) == UNZ_OK; }

std::optional<std::string> ZipReader::entryName() {
  unz_file_info64 info{};
  const auto describe = [&](std::string& name) {
    return unzGetCurrentFileInfo64(archive_.get(), &info, name.data(), name.size(), nullptr, 0, nullptr, 0) == UNZ_OK;
  };
  std::string name;
  // The first call has no room for the name and just learns its length; the second fills it in.
  if (!describe(name)) return std::nullopt;
  name.resize(info.size_filename);
  return describe(name) ? std::optional(name) : std::nullopt;
}

bool ZipReader::readEntry(std::span<char> buffer, const std::function<bool(std::string_view)>& consume) {
  unz_file_info64 info{};
  if (unzGetCurrentFileInfo64(archive_.get(), &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) return false;
  if (unzOpenCurrentFile(archive_.get()) != UNZ_OK) return false;

  int count = 0;
  do {
    // Gives the bytes read, 0 at the end or a negative error. If consume refuses a piece, count
    // stays above 0 and the entry does not pass as whole. The buffer must not be empty, or reading
    // would stop at once.
    count = unzReadCurrentFile(archive_.get(), buffer.data(), static_cast<unsigned>(buffer.size()));
  } while (count > 0 && consume({buffer.data(), static_cast<std::size_t>(count)}));

  // minizip compares the checksum only of an entry that had its promised length.
  const bool isWhole = count == 0 && unztell64(archive_.get()) == info.uncompressed_size;
  // Closing comes first so that it happens even for a partly read entry; it also reports a wrong
  // checksum.
  return unzCloseCurrentFile(archive_.get()) == UNZ_OK && isWhole;
}

}  // namespace engine
