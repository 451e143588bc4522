#pragma once

#include "platform/scene/Component.h"
#include "tasks/exploration/RoomTemplateData.h"

namespace Cindral::Dungeon::Exploration {

// One layout of a battle room, a component under the room's root; the room keeps the one
// chosen for the battle.
class RoomTemplate : public Brasswick::Engine::Component {
public:
    RoomTemplateData data;
};

} // namespace Cindral::Dungeon::Exploration
