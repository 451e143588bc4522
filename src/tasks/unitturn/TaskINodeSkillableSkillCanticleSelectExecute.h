#pragma once

#include "tasks/unitturn/ITaskNodeSkillableExecute.h"
#include "tasks/unitturn/TaskINodeSkillableSkill.h"

#include <memory>
#include <vector>

namespace Cindral::Hub {
class Canticle;
}

namespace Cindral::Dungeon::UnitTurn::Tasks {

// The execution of a skill that lets the player pick one prayer power from a list. Made from
// the skill's template, it receives the skill's list; a derived execution may replace it.
// (Offering the choice and paying for the skill come with the prayer-power choice.)
class TaskINodeSkillableSkillCanticleSelectExecute : public TaskINodeSkillableSkill,
                                                     public virtual ITaskNodeSkillableExecute {
public:
    using Canticles = std::vector<std::shared_ptr<Hub::Canticle>>;

    TaskINodeSkillableSkillCanticleSelectExecute();
    TaskINodeSkillableSkillCanticleSelectExecute(Entities::INodeSkillable* owner, Data::ISkill* skill);
    ~TaskINodeSkillableSkillCanticleSelectExecute() override;

    void SetCanticles(Canticles list) { canticles = std::move(list); }
    const Canticles& GetCanticles() const { return canticles; }

private:
    Canticles canticles;
};

} // namespace Cindral::Dungeon::UnitTurn::Tasks
