#pragma once

#include "platform/scene/ObjectRef.h"

#include <string>

namespace Cindral::Dungeon::Entities {
class INodeDestroyable;
class Node;
}
namespace Cindral::Dungeon::UI {
class HUDEntityLife;
}

namespace Cindral::Dungeon::Timelines {

// The life bar over a unit, as the life-bar steps reach it when they play: a step is queued
// before it plays, and by then the unit may be gone, so the unit is held through a handle on
// its grid node.
class UnitLifeBar {
public:
    explicit UnitLifeBar(Entities::INodeDestroyable* unit);

    // The unit, or null once it is gone.
    Entities::INodeDestroyable* Unit() const;
    // The first life bar of the unit's node HUD; null once the unit is gone, and null with the
    // node HUD's warning when it has none.
    UI::HUDEntityLife* Get() const;
    // True while the unit's interface HUD, which holds the bar, waits for a view to be anchored
    // in (a unit made before the battle's view): the bar is not there yet, and that is no fault.
    bool AwaitsInterface() const;
    // The unit's name, taken when the step was queued.
    const std::string& Name() const { return name; }

private:
    Brasswick::Engine::ObjectRef<Entities::Node> node;
    std::string name;
};

} // namespace Cindral::Dungeon::Timelines
