#pragma once

#include <filesystem>

#include "platform/prefs/PrefStore.h"

namespace bt {

// Digs the rows out of a store file that SQLite refuses as damaged: every record on any page of
// the file (or its newer copy in the write-ahead log) that still reads whole as a key, a kind
// and a value of that kind, whatever the damaged b-tree around it says.
class PrefSalvage {
  public:
    PrefSalvage() = delete;

    // Adds what it finds to values; a key found twice keeps its newest page's value.
    static void Rows(const std::filesystem::path& file, PrefStore::Map& values);
};

}  // namespace bt
