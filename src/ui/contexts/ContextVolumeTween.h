#pragma once

#include <memory>

namespace Brasswick::Engine {
class Tween;
}

namespace Cindral::Contexts {

// The volume tweens of the ducking behaviours: `running` stopped without completing, then a
// number tweened from `from` to `to` over `seconds` (the library's default ease), each value
// handed to `apply`. Returns the new tween.
std::shared_ptr<Brasswick::Engine::Tween> TweenVolume(const std::shared_ptr<Brasswick::Engine::Tween>& running,
                                                      float from, float to, float seconds, void (*apply)(float));

// The bus's volume as the mixer reports it, or `fallback` when it cannot be read.
float BusVolumeOr(const char* path, float fallback);

} // namespace Cindral::Contexts
