#pragma once

#include "platform/scene/Component.h"

namespace Cindral::Dungeon::Entities {

// A block of quick metal that rises out of a battle room's floor, registered in the mission's
// QuickMetals container. Here only the height its block stands at now; its footprint and the
// rising object come with the battle-room work.
class QuickMetal : public Brasswick::Engine::Component {
public:
    // 0 while sunk in the floor.
    float height = 0.0f;
};

} // namespace Cindral::Dungeon::Entities
