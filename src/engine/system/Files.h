#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The packaged assets and the app's writable folder. Wherever a `name` is taken, an absolute path stands for itself
// and any other is looked up in the search folders, in order, and then at the top of the assets.
namespace engine::files {

void setAssetFolder(const std::string& folder);
void setSearchFolders(std::vector<std::string> folders);
const std::vector<std::string>& searchFolders();

void setWritableFolder(const std::string& folder);
const std::string& writableFolder();  // ends with "/"

// The full path of the file, or empty when there is none.
std::string resolve(const std::string& name);
bool exists(const std::string& name);
std::optional<std::string> read(const std::string& name);

// The file appears under its name only when it is whole and on the disk. Missing folders are created.
bool write(const std::string& path, std::string_view bytes);
bool remove(const std::string& path);
// Gives a file another name on the same disk. False, and nothing changes, when that name is taken.
bool rename(const std::string& from, const std::string& to);

// The path up to and including its last "/"; empty when it has none.
std::string folderOf(const std::string& path);

// Whether `name`, appended to a folder, is a path inside it: neither absolute nor with a ".." component.
bool staysInsideFolder(const std::string& name);

bool isFolder(const std::string& path);
// What stands at `path`, a link followed, found without opening it; the size only for a file.
struct Entry {
  enum Kind { kNothing, kFile, kFolder, kOther } kind = kNothing;
  std::uintmax_t size = 0;
};
Entry entryAt(const std::string& path);
bool createFolder(const std::string& path);  // with its parents; true when it is there afterwards
bool removeFolder(const std::string& path);  // with its content

}  // namespace engine::files
