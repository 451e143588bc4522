#pragma once

#include "tasks/enemy/TaskSkillRavagerWeaponLoadExecute.h"

namespace Cindral::Dungeon::Enemy::Tasks {

// The heavy gun platform's weapon load: the gun platform's, with the heavy platform's load and a
// quicker fade of the snapshot.
class TaskSkillRavagerHeavyWeaponLoadExecute : public TaskSkillRavagerWeaponLoadExecute {
public:
    TaskSkillRavagerHeavyWeaponLoadExecute() = default;
    TaskSkillRavagerHeavyWeaponLoadExecute(Entities::INodeSkillable* owner, Data::ISkill* skill)
        : TaskSkillRavagerWeaponLoadExecute(owner, skill)
    {
    }

protected:
    void AddLoad() override;
    float StopFade() const override { return 1.0f; }
};

} // namespace Cindral::Dungeon::Enemy::Tasks
