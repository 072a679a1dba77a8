#include "platform/core/ComponentCast.h"

#include <typeindex>
#include <unordered_map>

namespace bt {

CastTable& CastTable::For(const std::type_info& type) {
    // Node-based, so a table stays where it is while later types join.
    static std::unordered_map<std::type_index, CastTable> tables;
    return tables[std::type_index(type)];
}

size_t CastTable::NewKindId() {
    static size_t next = 0;
    return next++;
}

}  // namespace bt
