#pragma once

#include <string>

// The archive that holds a thumbnail, from the thumbnail's path. Empty when the path gives none.
using ArchiveRule = std::string (*)(const std::string& thumbnail);

std::string archiveOfCollections(const std::string& thumbnail);  // named after all that follows the first "/"
std::string archiveOfMonths(const std::string& thumbnail);       // named after all that follows "DP/"
std::string archiveOfPictures(const std::string& thumbnail);     // named after the innermost of two or more folders
