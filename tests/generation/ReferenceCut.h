#pragma once

#include <map>
#include <opencv2/core/mat.hpp>
#include <string>
#include <utility>

#include "core/services/PuzzlePiece.h"

// RGBA pieces by column and row from the top.
using Pieces = std::map<std::pair<int, int>, cv::Mat>;

// The cut done the plain, slow way: each piece on its own, one image operation after another, on all four channels.
// It defines the pixels that the game's cutter must give, and shares only the knob curve with it.
Pieces referenceCut(const std::string& path, const PieceMap& map, int side);
