#pragma once

#include "platform/scene/Component.h"

namespace Cindral::Dungeon::UI {

// Marks the parent of a screen's windows. The window manager runs its open and close
// sequences on it, so that stopping its routines stops whatever open or close is in flight.
class UIWindowContainer : public Brasswick::Engine::Component {};

} // namespace Cindral::Dungeon::UI
