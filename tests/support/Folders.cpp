/*
 * Locates the build folder from the running program's own path and manages scratch folders.
 */
#include "support/Folders.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "engine/system/Files.h"

namespace support {

std::string buildFolder() { return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / ""; }

TemporaryFolder::TemporaryFolder() : path_(std::filesystem::temp_directory_path() / "tarnwhistle-XXXXXX") {
  // mkdtemp puts the final name into path_ itself, so the slash can only follow afterwards.
  if (!mkdtemp(path_.data())) throw std::runtime_error("cannot create " + path_);
  path_ += '/';
}

TemporaryFolder::~TemporaryFolder() { engine::files::removeFolder(path_); }

}  // namespace support
