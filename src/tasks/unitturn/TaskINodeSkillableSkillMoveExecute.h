#pragma once

#include "blackbox/Task.h"
#include "grid/GridPath.h"

namespace Cindral::Dungeon::Entities {
class INodeSkillable;
}

namespace Cindral::Dungeon::UnitTurn::Tasks {

// The move skill's execution: walks the unit along the path and pays for the extra uses.
// Here: it notes "TaskINodeSkillableSkillMoveExecute" and keeps its path and force flag; the
// walk and the payment come with the move execution work.
class TaskINodeSkillableSkillMoveExecute : public Blackbox::Tasks::Task {
public:
    TaskINodeSkillableSkillMoveExecute(Entities::INodeSkillable* unit, Grids::GridPath path)
        : unit(unit), path(std::move(path))
    {
    }
    void SetForceUse(bool value) { forceUse = value; }

    Entities::INodeSkillable* GetUnit() const { return unit; }
    const Grids::GridPath& GetPath() const { return path; }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    Entities::INodeSkillable* unit = nullptr;
    Grids::GridPath path;
    bool forceUse = false;
};

} // namespace Cindral::Dungeon::UnitTurn::Tasks
