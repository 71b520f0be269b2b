/*
 * Finds and reads assets by name, and writes, renames and removes files by path. Lookups go
 * through resolve, which needs the asset folder and search list to be set beforehand. Failures
 * come back as false, an empty string or nothing, not as exceptions from the file system calls.
 */
#include "engine/system/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace engine::files {
namespace {

namespace fs = std::filesystem;

std::string assetRoot;
std::string writableRoot;
std::vector<std::string> searchList;

std::string asFolder(const std::string& path) {
  std::error_code error;
  // Appending an empty component ends the path with "/", so that names can be joined to it
  // directly.
  return (fs::absolute(path, error) / "").string();
}

bool isFile(const std::string& path) {
  std::error_code error;
  return fs::is_regular_file(path, error);
}

bool writeThrough(const std::string& path, std::string_view bytes) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  // fwrite with a length of zero reports 0 items, so empty content has to skip it. fsync comes
  // after fflush because it reaches only what has left the stdio buffer.
  const bool written = (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file) == 1) &&
                       std::fflush(file) == 0 && fsync(fileno(file)) == 0;
  // Closes the file whether or not the writing succeeded, and counts a failed close as a failed
  // write.
  return std::fclose(file) == 0 && written;
}

}  // namespace

void setAssetFolder(const std::string& folder) { assetRoot = asFolder(folder); }
void setSearchFolders(std::vector<std::string> folders) { searchList = std::move(folders); }
const std::vector<std::string>& searchFolders() { return searchList; }

void setWritableFolder(const std::string& folder) { writableRoot = asFolder(folder); }
const std::string& writableFolder() { return writableRoot; }

std::string resolve(const std::string& name) {
  if (name.starts_with('/')) return isFile(name) ? name : "";
  for (const std::string& folder : searchList) {
    if (std::string path = assetRoot + folder + "/" + name; isFile(path)) return path;
  }
  return isFile(assetRoot + name) ? assetRoot + name : "";
}

bool exists(const std::string& name) { return !resolve(name).empty(); }

std::optional<std::string> read(const std::string& name) {
  // A name that was not found resolves to an empty path, which fails to open. Opening at the end
  // lets tellg give the size.
  std::ifstream file(resolve(name), std::ios::binary | std::ios::ate);
  if (!file) return std::nullopt;
  std::string bytes(static_cast<std::size_t>(file.tellg()), '\0');
  if (!file.seekg(0).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
  return bytes;
}

bool write(const std::string& path, std::string_view bytes) {
  const std::string partial = path + ".part";
  // The result is not needed here: without the folder, opening the partial file fails.
  createFolder(fs::path(path).parent_path());
  // The partial file lies beside its target, so the rename stays on one disk and replaces an older
  // file in one step.
  if (writeThrough(partial, bytes) && std::rename(partial.c_str(), path.c_str()) == 0) return true;
  remove(partial);
  return false;
}

bool remove(const std::string& path) { return unlink(path.c_str()) == 0; }

bool rename(const std::string& from, const std::string& to) {
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  // Some file systems cannot refuse to replace; on them the game is the only one to name files in its folder.
  return errno == EINVAL && !exists(to) && std::rename(from.c_str(), to.c_str()) == 0;
}

// Without a "/", rfind gives npos, and adding 1 wraps to 0, which yields an empty string.
std::string folderOf(const std::string& path) { return path.substr(0, path.rfind('/') + 1); }

bool staysInsideFolder(const std::string& name) {
  // The added slashes let one search cover both ends: ".." becomes "/../" and is refused, while
  // "a..b" passes.
  return !name.starts_with('/') && ("/" + name + "/").find("/../") == std::string::npos;
}

bool isFolder(const std::string& path) {
  std::error_code error;
  return fs::is_directory(path, error);
}

Entry entryAt(const std::string& path) {
  std::error_code error;
  // Looks at the link itself, since a status that follows it would report a dangling link as
  // nothing there.
  if (!fs::exists(fs::symlink_status(path, error))) return {};
  const fs::file_status status = fs::status(path, error);
  if (fs::is_directory(status)) return {.kind = Entry::kFolder};
  if (!fs::is_regular_file(status)) return {.kind = Entry::kOther};  // a link to nothing included
  return {.kind = Entry::kFile, .size = fs::file_size(path, error)};
}

bool createFolder(const std::string& path) {
  std::error_code error;
  fs::create_directories(path, error);
  // create_directories also returns false for a folder that already existed, so the folder itself
  // is checked.
  return isFolder(path);
}

bool removeFolder(const std::string& path) {
  std::error_code error;
  fs::remove_all(path, error);
  return !error;
}

}  // namespace engine::files
