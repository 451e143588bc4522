#pragma once

namespace Brasswick::Engine {

// AllowFadeout goes through STOPPING for the event's release time; Immediate cuts at once.
enum class StopMode { AllowFadeout, Immediate };

} // namespace Brasswick::Engine
