#pragma once

namespace bt {

class MainBtnManager;

// The back button in the town: closes the topmost open panel through its own close handler and
// says whether one was open. A panel already closing counts as closed, so a second press goes on
// to the panel under it.
bool CloseTopPanel(MainBtnManager& menus);

}  // namespace bt
