// Any bytes as a level file: the parser either gives a field that fits the grid or an error
// message that is safe to print.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "fuzz/PrintableMessage.h"
#include "level/BrickField.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        bt::BrickField field = bt::ParseBrickField(text, "fuzz.txt");
        if (field.rows < 1 || field.rows > bt::kFieldMaxRows || field.bricks.empty()) std::abort();
        for (const bt::BrickCell& b : field.bricks)
            if (b.column < 0 || b.column >= bt::kFieldColumns || b.row < 0 || b.row >= field.rows)
                std::abort();
    } catch (const bt::BrickFieldError& e) {
        bt::fuzz::RequirePrintable(e.what());
    }
    return 0;
}
