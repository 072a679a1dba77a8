#include "presentation/BackButton.h"

#include <utility>

namespace bt::BackButton {

namespace {
Handler& Current() {
    static Handler handler;
    return handler;
}
}  // namespace

void Set(Handler handler) {
    Current() = std::move(handler);
}

void Clear() {
    Current() = nullptr;
}

bool ClosePanel() {
    // A copy: closing a panel may end the scene that registered it.
    Handler handler = Current();
    return handler && handler();
}

}  // namespace bt::BackButton
