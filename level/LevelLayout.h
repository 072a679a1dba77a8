#pragma once

#include <string>

namespace bt {

// The object template of level n ("Level" + n): a root carrying the level's BlockManager with one
// brick per cell of the brick field "Level/" + n. Registered on first use; building it throws
// BrickFieldError when the file is malformed.
[[nodiscard]] std::string LevelTemplate(int level);

}  // namespace bt
