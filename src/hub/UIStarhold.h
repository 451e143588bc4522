#pragma once

#include "platform/scene/ObjectRef.h"

namespace Cindral::Hub {

class UIStarholdNav;

// The hub's screen. Here only its lock and its navigation bar; the screen comes with the hub.
class UIStarhold {
public:
    // Set by hub sequences while the player may not navigate.
    static inline bool isLocked = false;
    // The hub's navigation bar while the hub is loaded; reads none once it unloads.
    static inline Brasswick::Engine::ObjectRef<UIStarholdNav> uiNav;

    static bool IsLocked() { return isLocked; }
};

} // namespace Cindral::Hub
