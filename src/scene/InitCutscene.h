#pragma once

#include "platform/scene/Component.h"

namespace Cindral::Scene {

// Marks a cutscene's scene; it does nothing of its own.
class InitCutscene : public Brasswick::Engine::Component {};

} // namespace Cindral::Scene
