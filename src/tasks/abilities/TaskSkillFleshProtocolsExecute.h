#pragma once

#include "tasks/unitturn/TaskINodeSkillableSkillExecute.h"

#include <vector>

namespace Cindral::Dungeon::Entities {
class INodeControllable;
}

namespace Cindral::Dungeon::Abilities::Tasks {

// The flesh protocols: every drudge and Brulgoth in the battle, of any side, takes the skill's
// target buffs one unit after another, then the use is paid and the skill ends. With none on
// the field the ability fizzles with a text over the owner and costs nothing.
class TaskSkillFleshProtocolsExecute : public UnitTurn::Tasks::TaskINodeSkillableSkillExecute {
public:
    TaskSkillFleshProtocolsExecute() = default;
    TaskSkillFleshProtocolsExecute(Entities::INodeSkillable* owner, Data::ISkill* skill) : TaskINodeSkillableSkillExecute(owner, skill) {}

    // The active living units of every side whose kind is the drudge or the Brulgoth, in
    // registry order; the sect's servant is not one of them.
    static std::vector<Entities::INodeControllable*> Affected();

    int GetApplied() const { return applied; }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    int applied = 0;
};

} // namespace Cindral::Dungeon::Abilities::Tasks
