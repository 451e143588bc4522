#pragma once

#include "platform/scene/Component.h"

namespace Cindral::Boot {

// Marks an entry of the menu that a build may hide; it has no behaviour.
class MainMenuHiddenOption : public Brasswick::Engine::Component {};

} // namespace Cindral::Boot
