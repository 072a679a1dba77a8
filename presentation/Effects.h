#pragma once

namespace bt {

// Registers the small effect templates (sparkles, bursts) that remove themselves when done, and
// the brick markers (fire, destroy layers) that stay until their brick takes them away.
void RegisterEffectTemplates();

}  // namespace bt
