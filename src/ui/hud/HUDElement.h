#pragma once

#include "platform/scene/Component.h"

namespace Cindral::Dungeon::UI {

// Base of the world and interface HUD elements of a grid entity (life bars, buff icons,
// markers). The node HUD that owns an element initialises it once, after creating it; an
// element starts hidden unless it says otherwise. Every element says how it hides.
class HUDElement : public Brasswick::Engine::Component {
public:
    virtual void Initialize() { Hide(); }
    virtual void Hide() = 0;
    // A label over the unit rather than a mark in the world: the node HUD makes it inside the
    // unit's interface HUD, so it is drawn on screen where the unit's anchor point is seen.
    virtual bool IsScreenElement() const { return false; }
};

} // namespace Cindral::Dungeon::UI
