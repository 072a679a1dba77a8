/*
 * Decides once, at construction, whether the scope holds a store transaction.
 */
#include "platform/prefs/PrefTransaction.h"

#include "platform/prefs/PlayerPrefs.h"

namespace bt {

PrefTransaction::PrefTransaction() {
    if (PrefStore* store = PlayerPrefs::store()) transaction_.emplace(*store);
}

}  // namespace bt
