#pragma once

#include "platform/scene/Component.h"

namespace Cindral::Hub {

// Starts the hub's tutorials. The tutorials come with the return from a mission.
class TutoLauncher : public Brasswick::Engine::Component {};

} // namespace Cindral::Hub
