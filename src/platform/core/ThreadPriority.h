#pragma once

namespace Brasswick::Engine {

// How much of the machine background work (scene loads) may take, as engines number it.
// Recorded only: our loads are stepped on the main thread, a fixed amount per frame.
enum class ThreadPriority { Low = 0, BelowNormal = 1, Normal = 2, High = 4 };

} // namespace Brasswick::Engine
