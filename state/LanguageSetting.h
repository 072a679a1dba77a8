#pragma once

namespace bt {

// The saved language choice as a Language value (0 Chinese, 1 English, 2 Arabic); English when
// nothing was saved. Stands in for the language holder until that exists.
[[nodiscard]] int ReadCurrentLanguage();

}  // namespace bt
