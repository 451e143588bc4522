#pragma once

namespace Brasswick::Engine {

// What a looping tween does at the end of each loop: start over, or play back the other way.
enum class LoopType { Restart, Yoyo };

} // namespace Brasswick::Engine
