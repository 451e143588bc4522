#pragma once

#include "tasks/unitturn/TaskINodeSkillableSkillExecute.h"

#include <memory>
#include <vector>

namespace Cindral::Hub {
class Canticle;
}

namespace Cindral::Dungeon::UnitTurn::Tasks {

// The execution of a skill that lets the player pick one prayer power from a list. Made from
// the skill's template, it receives the skill's list; a derived execution may replace it. The
// chosen power plays first and does not count as one of the mission's used powers; then the
// skill is paid for. Closing the choice ends the skill unpaid.
class TaskINodeSkillableSkillCanticleSelectExecute : public TaskINodeSkillableSkillExecute {
public:
    using Canticles = std::vector<std::shared_ptr<Hub::Canticle>>;

    TaskINodeSkillableSkillCanticleSelectExecute();
    TaskINodeSkillableSkillCanticleSelectExecute(Entities::INodeSkillable* owner, Data::ISkill* skill);
    ~TaskINodeSkillableSkillCanticleSelectExecute() override;

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

    void SetCanticles(Canticles list) { canticles = std::move(list); }
    const Canticles& GetCanticles() const { return canticles; }

private:
    Canticles canticles;
};

} // namespace Cindral::Dungeon::UnitTurn::Tasks
