#pragma once

#include <functional>
#include <string>

#include "core/services/PuzzlePiece.h"
#include "engine/graphics/Image.h"

// Receives one finished piece. Rows are counted from the top.
using PieceReceiver = std::function<void(int column, int row, engine::Image piece)>;

// Cuts a picture file, enlarged to twice its size, into the bevelled pieces of a map of side x side, and hands them
// over one at a time in no particular order. Needs no scene. False, with nothing handed over, when the file cannot be
// decoded or is too small for the grid.
bool cutPicture(const std::string& path, const PieceMap& map, int side, const PieceReceiver& take);
