#pragma once

#include "platform/scene/Component.h"
#include "tasks/exploration/RoomTemplateData.h"

namespace Cindral::Dungeon::Exploration {

// One layout of a battle room, a component under the room's root; the room keeps the one
// chosen for the battle.
//
// Scene fields: "template" (0 to 9, default 0) and "objectives", the battle's objectives in
// order, each {"guid": "<GUID>"}; the objective kinds come with the objectives work.
// "armyCapacityConstraint" (default false) and "armyCapacityConstraintValue" (default 0): the
// enemy points the layout adds.
class RoomTemplate : public Brasswick::Engine::Component {
public:
    RoomTemplateData data;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
};

} // namespace Cindral::Dungeon::Exploration
