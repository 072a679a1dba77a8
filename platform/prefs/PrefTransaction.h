#pragma once

#include <optional>

#include "platform/prefs/PrefStore.h"

namespace bt {

// One player action's changes on the installed store, as a scope: they reach the disk together
// when the outermost scope ends, or not at all, and a scope left by an exception takes them back
// out of memory as well. With no store installed it groups nothing.
class PrefTransaction {
  public:
    PrefTransaction();
    PrefTransaction(const PrefTransaction&) = delete;
    PrefTransaction& operator=(const PrefTransaction&) = delete;

  private:
    std::optional<PrefStore::Transaction> transaction_;
};

}  // namespace bt
