#pragma once

#include "platform/scene/Component.h"

namespace Cindral::Hub {

// Marks a hub scene opened on its own for testing.
class UIStarholdDebugScene : public Brasswick::Engine::Component {};

} // namespace Cindral::Hub
