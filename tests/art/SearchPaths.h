#pragma once

#include <string>
#include <vector>

// The folders in which each of the four resolution sets looks for an asset.
inline const std::vector<std::vector<std::string>> kSearchPaths{
    {"common", "msd"}, {"common", "ssdsd", "sd"}, {"common", "ssdsd", "ssd"}, {"common", "hd"}};
