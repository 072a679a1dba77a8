#pragma once

#include "state/Language.h"

namespace bt {

// The language the code writes its texts in, as the saved state reads it. The language holder
// lives above the saved state and lends its reader here, so the data holder can follow the
// language without knowing who keeps it.
class CurrentLanguage {
  public:
    using Reader = Language (*)();
    static void SetReader(Reader reader) { reader_ = reader; }
    // English while no holder has lent a reader.
    [[nodiscard]] static Language Get() { return reader_ ? reader_() : Language::EN; }

  private:
    static inline Reader reader_ = nullptr;
};

}  // namespace bt
