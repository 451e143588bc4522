#pragma once

#include "tasks/unitturn/TaskINodeSkillableSkillExecute.h"

namespace Cindral::Dungeon::Enemy::Tasks {

// The lord Sethnar calls its dead up: once paid, the living second lord's sarcophagi are shuffled
// in its record (the order stays changed) and the first of them that can still execute, up to
// the lord's count, are opened together. Sarcophagi destroyed meanwhile are passed over.
class TaskSkillLordSethnarOpenSarcophagusExecute : public UnitTurn::Tasks::TaskINodeSkillableSkillExecute {
public:
    static constexpr const char* TERM_ENDLESS_LEGIONS = "HUD/EndlessLegions";
    static constexpr float TEXT_DURATION = 1.5f;
    static constexpr float CAST_WAIT = 1.0f;

    TaskSkillLordSethnarOpenSarcophagusExecute() = default;
    TaskSkillLordSethnarOpenSarcophagusExecute(Entities::INodeSkillable* owner, Data::ISkill* skill)
        : TaskINodeSkillableSkillExecute(owner, skill)
    {
    }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Enemy::Tasks
