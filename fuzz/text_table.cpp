// Any bytes as a text table: parsed into keys or refused with TextTableError, nothing else.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/assets/TextTable.h"
#include "platform/assets/TextTableError.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        bt::TextTable table = bt::TextTable::Parse(text, "fuzz.txt");
        // The first key-looking word of the input, if any, is looked up like the game would.
        std::string_view key = text.substr(0, text.find_first_of(" =\n"));
        (void)table.Get(key);
    } catch (const bt::TextTableError&) {
    }
    return 0;
}
