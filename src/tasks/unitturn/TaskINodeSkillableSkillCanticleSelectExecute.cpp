#include "tasks/unitturn/TaskINodeSkillableSkillCanticleSelectExecute.h"

#include "entities/NodeForgewright.h"
#include "hub/Canticle.h"
#include "tasks/battle/TaskCanticleChoose.h"
#include "tasks/unitturn/TaskINodeSkillableSkillEnd.h"

#include <typeinfo>

namespace Cindral::Dungeon::UnitTurn::Tasks {

TaskINodeSkillableSkillCanticleSelectExecute::TaskINodeSkillableSkillCanticleSelectExecute() = default;

TaskINodeSkillableSkillCanticleSelectExecute::TaskINodeSkillableSkillCanticleSelectExecute(
    Entities::INodeSkillable* owner, Data::ISkill* skill)
    : TaskINodeSkillableSkillExecute(owner, skill)
{
}

TaskINodeSkillableSkillCanticleSelectExecute::~TaskINodeSkillableSkillCanticleSelectExecute() = default;

Brasswick::Engine::Routine TaskINodeSkillableSkillCanticleSelectExecute::Execute()
{
    // An empty list opens no window: that counts as closed, and the skill is not paid.
    bool closed = true;
    auto choose = std::make_shared<Battle::Tasks::TaskCanticleChoose>(canticles, false);
    choose->OnEnd([&closed](bool value) { closed = value; });
    // The owner prays only when it is exactly a commander; any other owner plays it with none.
    auto* commander = dynamic_cast<Entities::NodeForgewright*>(item);
    if (commander && typeid(*commander) != typeid(Entities::NodeForgewright)) commander = nullptr;
    choose->SetForgewright(commander);
    co_yield Task::Execute(choose);

    if (!closed) co_yield TaskINodeSkillableSkillExecute::Execute();
    co_yield Task::Execute(std::make_shared<TaskINodeSkillableSkillEnd>(item, GetSkill()));
}

} // namespace Cindral::Dungeon::UnitTurn::Tasks
