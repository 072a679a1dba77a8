#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "level/BlockType.h"
#include "platform/core/Vec.h"

namespace bt {

// Brick-field files: one text file per level, resource path "Level/<n>" (assets/Level/<n>.txt).
//
//     # Anything after '#' is a comment, except inside the quoted title.
//     level 6                      # first line after comments; must match the file name
//     title "Long paddle"          # optional, once
//     grid                         # required; every following line is one row
//     ..oooo..
//     .oLooLo.
//
// Rows run from the top of the arena downwards; each has exactly kFieldColumns cells and there
// are at most kFieldMaxRows rows. Blank and comment-only lines are skipped everywhere. Cells
// (a special brick's letter is its kind's in state/BallKinds.h):
//
//     .  empty        o  Normal       L  LongBoard    C  Cracking     W  Weight
//     B  Bomb         F  Flame        Z  Lightning    V  Variety      D  Destroy
//     E  Evolution
//
// Geometry (world units, relative to the field's root, which sits at the world origin): the
// arena shows x from -2.8 to 2.8, and its top wall begins near y = 3.6. Cells are
// kFieldCellSize square; the grid is centred horizontally with its top edge at kFieldGridTop,
// which leaves a gap a ball fits through beside each side wall and under the top wall, and
// keeps the lowest row well above the paddle.

inline constexpr int kFieldColumns = 8;
inline constexpr int kFieldMaxRows = 9;
inline constexpr float kFieldCellSize = 0.64f;
inline constexpr float kFieldBrickSize = 0.58f;
inline constexpr float kFieldGridTop = 3.3f;

struct BrickCell {
    Block_Type type = Block_Type::Normal;
    int column = 0;
    int row = 0;  // 0 is the top row
    Vec2 center;
    Vec2 size;
};

struct BrickField {
    std::string source;  // the file (or name) it was read from, for messages
    int level = 0;
    std::string title;              // empty when the file has none
    int rows = 0;                   // rows in the grid, empty ones included
    std::vector<BrickCell> bricks;  // in reading order: row by row, left to right
};

// A brick-field file that cannot be used. The message reads "<source>:<line>: <problem>"
// (without the line when the whole file is at fault).
class BrickFieldError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Parses the text of a brick-field file; `source` names it in error messages. With
// expectedLevel, the level line must give that number. Throws BrickFieldError.
[[nodiscard]] BrickField ParseBrickField(std::string_view text, const std::string& source,
                                         std::optional<int> expectedLevel = std::nullopt);

// Reads and parses the field of level n from the resource folder; the file's level line must
// say n. Throws BrickFieldError.
[[nodiscard]] BrickField LoadBrickField(int level);

}  // namespace bt
