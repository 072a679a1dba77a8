// Any text as a culture's date: absent, or a moment that exists and reads back the same after
// being written out, in that culture and as a saved stamp; a text that one culture reads reads
// the same as a saved moment under any current culture. The first byte picks the culture.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "platform/clock/Culture.h"
#include "platform/clock/FakeClock.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    static constexpr std::string_view kCultures[] = {"en-US", "zh-CN", "invariant"};
    const bt::Culture& culture = bt::Culture::Get(kCultures[data[0] % 3]);
    std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    static const bt::FakeClock zone;
    std::optional<bt::DateTime> moment = culture.Parse(text, zone);
    if (!moment) return 0;
    if (!moment->IsValid()) std::abort();
    std::optional<bt::DateTime> again = culture.Parse(culture.Format(*moment), zone);
    if (!again || *again != *moment) std::abort();
    std::optional<bt::DateTime> stamped =
        bt::Culture::ParseSaved(bt::Culture::Stamp(*moment), zone);
    if (!stamped || *stamped != *moment) std::abort();
    for (std::string_view current : kCultures) {
        bt::Culture::Use(current);
        std::optional<bt::DateTime> saved = bt::Culture::ParseSaved(text, zone);
        if (!saved || *saved != *moment) std::abort();
    }
    return 0;
}
