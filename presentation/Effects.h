#pragma once

namespace bt {

// Registers the small effect templates (sparkles, bursts) that remove themselves when done.
void RegisterEffectTemplates();

}  // namespace bt
