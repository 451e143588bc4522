#pragma once

#include "tasks/unitturn/TaskINodeSkillableSkillExecute.h"

namespace Cindral::Dungeon::Enemy::Tasks {

// The gun platform loads its weapon: camera on it, the data-net snapshot in, the loading
// animation and text, the load itself (only for a gun platform), the snapshot out. Another kind
// of owner pays and plays the same and loads nothing.
class TaskSkillRavagerWeaponLoadExecute : public UnitTurn::Tasks::TaskINodeSkillableSkillExecute {
public:
    TaskSkillRavagerWeaponLoadExecute() = default;
    TaskSkillRavagerWeaponLoadExecute(Entities::INodeSkillable* owner, Data::ISkill* skill)
        : TaskINodeSkillableSkillExecute(owner, skill)
    {
    }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

protected:
    // The load of this class's platform kind, added when the owner is exactly that kind.
    virtual void AddLoad();
    // The snapshot's fade out, seconds.
    virtual float StopFade() const { return 2.0f; }
};

} // namespace Cindral::Dungeon::Enemy::Tasks
