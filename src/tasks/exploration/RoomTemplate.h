#pragma once

#include "platform/scene/Component.h"
#include "tasks/exploration/RoomTemplateData.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace Cindral::Dungeon::Exploration {

// One layout of a battle room, a component under the room's root; the room keeps the one
// chosen for the battle.
//
// Scene fields, as the room asset writes a template (missing ones take the defaults): "template"
// (0 to 9), "awakeningConstraint", "awakeningConstraintValue" (not negative), "armyCapacityConstraint",
// "armyCapacityConstraintValue" (a malus when negative), "objectives" (the battle's objectives in order)
// , "onlyForTesting" and "baseYCameraRotation" (the camera's yaw in degrees at the battle's start).
//
// An objective entry is {"$type": "<kind>", "guid": "<GUID>", "objectiveName": "<term>", ...} with the
// kind's own fields; the parts of the room it points at are object paths below the layout's object:
//   ObjectiveDestroyOthrin       "destroyables": ["Targets/Crate", ...] (destroyable units or objects)
//   ObjectiveGoToPosition        "areaTriggers": ["Zones/Gate", ...] (area triggers)
//   ObjectiveGoToPositionAllUnits "areaTriggers": [...], "objectiveAreaName": "<term>"
//   ObjectiveScanDestroyOthrin   "props": ["Relics/Urn", ...] (enemy props)
//   ObjectiveSurvive             "nbFullTurn": <turns>
//   ObjectiveKillAllEnemies, ObjectiveKillVelkhor: nothing more.
// Any kind may add "tasks": [{"class": "<triggerable task>"}, ...], run once it is complete.
// An entry without "$type" is a plain objective that completes only when the battle says so.
class RoomTemplate : public Brasswick::Engine::Component {
public:
    RoomTemplateData data;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    // Finds the parts the objectives point at and hands them to their objectives.
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

private:
    // One objective list field naming parts of the room by path.
    struct PartPaths {
        std::size_t index = 0;
        std::string field;
        std::vector<std::string> paths;
    };
    std::vector<PartPaths> partPaths;
};

} // namespace Cindral::Dungeon::Exploration
