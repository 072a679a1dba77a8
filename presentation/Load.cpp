/*
 * Counts a label up in fixed steps, then starts a routine that waits and loads the town; isEnd
 * keeps that routine from starting twice.
 */
#include "presentation/Load.h"

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/ui/Text.h"
#include "presentation/SceneIndex.h"

namespace bt {

void Load::FixedUpdate() {
    if (isEnd) return;
    time += Time::fixedDeltaTime;
    // At most one percent per fixed step; any time beyond the threshold is dropped.
    if (time > 0.015f) {
        time = 0;
        textTime += 1;
    }
    text->text = std::to_string(static_cast<int>(textTime)) + "%";
    // Reached at 101, whose text is overwritten before this call returns.
    if (textTime > 100) {
        isEnd = true;
        text->text = "100%";
        StartRoutine(LoadTown());
    }
}

Routine Load::LoadTown() {
    co_await Wait{1};
    Engine::Current().scenes().LoadScene(SceneIndex::kMain);
}

}  // namespace bt
