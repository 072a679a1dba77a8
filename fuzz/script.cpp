// Any bytes as a scenario script: read into commands or refused with ScriptError. A script
// that is read never asks for more than a day of game time in one command.
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <variant>

#include "app/driver/ScriptCommand.h"
#include "app/driver/ScriptError.h"

namespace {

using namespace bt::script;

bool WithinADay(const Command& command) {
    if (auto* f = std::get_if<Frames>(&command)) return f->count >= 0 && f->count <= kMaxFrames;
    if (auto* w = std::get_if<Wait>(&command)) return w->seconds >= 0 && w->seconds <= kMaxSeconds;
    if (auto* u = std::get_if<Until>(&command)) return u->within >= 0 && u->within <= kMaxSeconds;
    if (auto* l = std::get_if<AdsLatency>(&command))
        return l->seconds >= 0 && l->seconds <= kMaxSeconds;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        for (const bt::ScriptCommand& command : bt::ReadScript(text))
            if (command.line < 1 || !WithinADay(command.command)) std::abort();
    } catch (const bt::ScriptError& e) {
        if (e.line() < 1) std::abort();
    }
    return 0;
}
