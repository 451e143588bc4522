#pragma once

#include "tasks/unitturn/TaskINodeSkillableSkillPrepare.h"

#include <glm/vec3.hpp>

#include <memory>
#include <optional>

namespace Brasswick::Engine {
class FloodPath;
}
namespace Cindral::Dungeon::Blackbox::Steps {
class IStep;
}
namespace Cindral::Dungeon::Data {
class IEquipment;
}
namespace Cindral::Dungeon::Entities {
class INodeHacker;
class INodeMovable;
class NodeOrbdrone;
} // namespace Cindral::Dungeon::Entities
namespace Cindral::Dungeon::Grids {
class GridNode;
class GridPath;
} // namespace Cindral::Dungeon::Grids

namespace Cindral::Dungeon::Attacks::Tasks {

class TaskSkillOrbdroneExecute;

// The base of the drone's aiming tasks: the owner is the commander, the skill comes with its
// drone item, and the drone is the one that item's record links. It also holds what both aims
// draw and do with the drone: one flood of the flying grid from the drone, paths traced back
// through it, the flight preview (cursor and line) and the start of the flight.
class TaskSkillOrbdronePrepare : public UnitTurn::Tasks::TaskINodeSkillableSkillPrepare {
public:
    TaskSkillOrbdronePrepare();
    TaskSkillOrbdronePrepare(Entities::INodeSkillable* owner, Data::ISkill* skill);
    ~TaskSkillOrbdronePrepare() override;

    // Resolves the drone again; ends at once.
    virtual Brasswick::Engine::Routine Refresh();
    // The skill's item, its drone record and the drone it links. A skill without one gets one
    // error naming skill and item.
    void SetOrbDrone();
    bool HasOrbdrone() const { return nodeOrbdrone != nullptr; }

    Entities::INodeHacker* orbdrone = nullptr;
    Data::IEquipment* equipmentOrbdrone = nullptr;
    Entities::NodeOrbdrone* nodeOrbdrone = nullptr;

protected:
    // The flying grid's cell nearest the point; null without battle grids.
    static Grids::GridNode* FlyingCell(const glm::vec3& point);
    // Every flying cell the drone reaches from the flying cell nearest its own, computed at once;
    // null without a drone, a path finder or a flying grid.
    std::shared_ptr<Brasswick::Engine::FloodPath> Flood(Entities::INodeMovable* movable) const;
    // The flood's route to the flying cell nearest the point, from the drone onwards; an empty
    // path when the flood does not reach that cell.
    static std::shared_ptr<Grids::GridPath> Trace(const Brasswick::Engine::FloodPath* flood, const glm::vec3& point);
    // The flight preview: the cursor over the drone's renderer at `at`, looking at `lookAt`
    // (at itself when none), and the line over the path's world points.
    void ShowFlight(const Grids::GridPath& path, const glm::vec3& at, std::optional<glm::vec3> lookAt);
    void HideFlight();
    // The camera keeps following the drone (then `before` when given); the execution runs to its
    // end and the skill ends, giving the commander control again.
    Brasswick::Engine::Routine Fly(std::shared_ptr<TaskSkillOrbdroneExecute> execution,
                                   std::shared_ptr<Blackbox::Steps::IStep> before = nullptr);

private:
    bool errorReported = false;
};

} // namespace Cindral::Dungeon::Attacks::Tasks
