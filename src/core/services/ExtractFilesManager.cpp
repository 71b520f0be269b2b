/*
 * Unpacks a zip archive entry by entry, with one copy buffer shared by the whole run. UnzipFiles
 * walks the entries in order, extractEntry checks the name and makes the folder, and extractFile
 * streams the bytes into a temporary file that gets its real name last.
 */
#include "core/services/ExtractFilesManager.h"

#include <cstdio>
#include <fstream>
#include <vector>

#include "engine/system/Files.h"
#include "engine/system/ZipReader.h"

namespace {

constexpr std::size_t kCopyBufferBytes = 512'000;
constexpr std::size_t kLongestEntryName = 511;

bool isAcceptableName(const std::string& name) {
  return !name.empty() && name.size() <= kLongestEntryName && name.find('\0') == std::string::npos &&
         engine::files::staysInsideFolder(name);
}

// A thumbnail counts as present as soon as its file is, so the file gets its name only once it is known to be sound.
bool extractFile(engine::ZipReader& archive, const std::string& path, std::span<char> buffer) {
  const std::string partial = path + ".part";
  std::ofstream file(partial, std::ios::binary);
  const bool copied =
      file && archive.readEntry(buffer, [&](std::string_view bytes) { return !(file << bytes).fail(); });
  // Closing writes out what the stream still holds, so a full disk may show up only here. That is
  // why the stream is tested again below, before the rename.
  file.close();
  if (copied && file && std::rename(partial.c_str(), path.c_str()) == 0) return true;
  engine::files::remove(partial);
  return false;
}

bool extractEntry(engine::ZipReader& archive, const std::string& prefix, std::span<char> buffer) {
  const std::optional<std::string> name = archive.entryName();
  if (!name || !isAcceptableName(*name)) return false;
  const std::string path = prefix + *name;
  const std::string folder = engine::files::folderOf(path);
  if (!folder.empty() && !engine::files::createFolder(folder)) return false;
  // A path that is its own folder belongs to a directory entry, which is complete once the folder
  // exists.
  return path == folder || extractFile(archive, path, buffer);
}

}  // namespace

bool ExtractFilesManager::UnzipFiles(const std::string& archivePath, const std::string& destinationPrefix) {
  std::optional<engine::ZipReader> archive = engine::ZipReader::open(archivePath);
  if (!archive) return false;
  std::vector<char> buffer(kCopyBufferBytes);
  for (std::size_t index = 0; index < archive->entryCount(); ++index) {
    // The reader already stands on the first entry after opening, so moving on at index 0 would
    // skip it.
    if (index > 0 && !archive->moveToNextEntry()) return false;
    if (!extractEntry(*archive, destinationPrefix, buffer)) return false;
  }
  return true;
}
