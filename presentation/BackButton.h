#pragma once

#include <functional>

namespace bt {

// What the phone's back button (Esc on the desktop) closes before it leaves the app: the screen
// shown registers the closing of its topmost panel, which says whether there was one to close.
namespace BackButton {
using Handler = std::function<bool()>;
void Set(Handler handler);
void Clear();
// Runs the handler; false when there is none or it had nothing open.
bool ClosePanel();
}  // namespace BackButton

}  // namespace bt
