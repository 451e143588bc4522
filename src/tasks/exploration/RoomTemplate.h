#pragma once

#include "platform/scene/Component.h"
#include "tasks/exploration/RoomTemplateData.h"

namespace Cindral::Dungeon::Exploration {

// One layout of a battle room, a component under the room's root; the room keeps the one
// chosen for the battle. Scene field: "template" (its number, 0 to 9; default 0).
class RoomTemplate : public Brasswick::Engine::Component {
public:
    RoomTemplateData data;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
};

} // namespace Cindral::Dungeon::Exploration
