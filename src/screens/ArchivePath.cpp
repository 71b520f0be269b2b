/*
 * Works out the path of a zip file beside a thumbnail: the thumbnail's folder, plus a name cut
 * from its path. The three rules differ only in where that name starts.
 */
#include "screens/ArchivePath.h"

#include "engine/system/Files.h"

namespace {

// The name runs from `start` to the last "/", or to the end when no "/" is left.
std::string archiveNamedFrom(const std::string& thumbnail, std::size_t start) {
  const std::string folder = engine::files::folderOf(thumbnail);
  // The folder keeps its closing "/". For "a/b/c.png" and start 2 it is "a/b/", end is 3 and the
  // result "a/b/b.zip"; for "x/y" and start 2 the name runs to the end and gives "x/y.zip".
  const std::size_t end = start < folder.size() ? folder.size() - 1 : thumbnail.size();
  return start < end ? folder + thumbnail.substr(start, end - start) + ".zip" : "";
}

std::string archiveNamedAfter(const std::string& thumbnail, const std::string& marker) {
  const std::size_t found = thumbnail.find(marker);
  return found == thumbnail.npos ? "" : archiveNamedFrom(thumbnail, found + marker.size());
}

}  // namespace

std::string archiveOfCollections(const std::string& thumbnail) { return archiveNamedAfter(thumbnail, "/"); }

std::string archiveOfMonths(const std::string& thumbnail) { return archiveNamedAfter(thumbnail, "DP/"); }

std::string archiveOfPictures(const std::string& thumbnail) {
  const std::size_t last = thumbnail.rfind('/');
  if (last == thumbnail.npos) return "";
  // A single folder has no parent, so "b/c.png" gives an empty result.
  const std::string parent = engine::files::folderOf(thumbnail.substr(0, last));
  return parent.empty() ? "" : archiveNamedFrom(thumbnail, parent.size());
}
