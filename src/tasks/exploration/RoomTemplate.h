#pragma once

#include "platform/scene/Component.h"
#include "tasks/exploration/RoomTemplateData.h"

namespace Cindral::Dungeon::Exploration {

// One layout of a battle room, a component under the room's root; the room keeps the one
// chosen for the battle.
//
// Scene fields, as the room asset writes a template (missing ones take the defaults): "template"
// (0 to 9), "awakeningConstraint", "awakeningConstraintValue" (not negative), "armyCapacityConstraint",
// "armyCapacityConstraintValue" (a malus when negative), "objectives" (the battle's objectives in order,
// each {"guid": "<GUID>"}) and "onlyForTesting".
class RoomTemplate : public Brasswick::Engine::Component {
public:
    RoomTemplateData data;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
};

} // namespace Cindral::Dungeon::Exploration
