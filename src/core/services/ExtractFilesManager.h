#pragma once

#include <string>

class ExtractFilesManager {
 public:
  // Unpacks a zip archive, appending each entry's name to `destinationPrefix` and replacing files of the same name.
  // Stops with false at the first entry that is damaged, can't be written or would leave the folder; the entries before
  // it stay, and nothing of that one does.
  static bool UnzipFiles(const std::string& archivePath, const std::string& destinationPrefix);
};
