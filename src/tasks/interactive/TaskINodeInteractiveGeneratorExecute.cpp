/*
 * Plays a shield generator's turn by running the task of its shield skill between showing and
 * hiding its health bar. The skill is looked up through a chain of optional objects, and a gap
 * anywhere in it leads to one logged error instead of an execution. Both paths then meet at the
 * closing wait, so the bar is hidden either way.
 */
#include "tasks/interactive/TaskINodeInteractiveGeneratorExecute.h"

#include "blackbox/WaitUntilTimelineEmpty.h"
#include "data/ISkill.h"
#include "data/SkillBehaviourTag.h"
#include "data/SkillBehaviourTask.h"
#include "data/SkillContainer.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "tasks/unitturn/ITaskNodeSkillableExecute.h"
#include "timelines/StepHUDINodeDestroyableHealthHide.h"
#include "timelines/StepHUDINodeDestroyableHealthShow.h"

#include <memory>
#include <string>

namespace Cindral::Dungeon::Interactive::Tasks {

bool TaskINodeInteractiveGeneratorExecute::CanExecute(Entities::INodeInteractive* /*generator*/)
{
    return true;
}

Brasswick::Engine::Routine TaskINodeInteractiveGeneratorExecute::Execute()
{
    if (!nodeInteractive) co_return;
    Entities::NodeGenerator* generator = nodeInteractive;
    co_yield Blackbox::WaitUntilTimelineEmpty::Default;
    AppendStep(std::make_shared<Timelines::StepHUDINodeDestroyableHealthShow>(generator, -1.0f));

    Data::SkillContainer* skills = generator->FindSkills();
    // Each lookup passes null on to the next, so a missing container, skill, behaviour task or
    // execution all end as a null shield.
    const std::shared_ptr<Data::ISkill> skill = skills ? skills->Get(Data::SkillBehaviourTag::TAG::GENERATOR_SHIELD) : nullptr;
    const Data::SkillBehaviourTask* tasks = skill ? skill->GetBehaviourTask() : nullptr;
    std::shared_ptr<Blackbox::Tasks::ITask> shield = tasks ? tasks->GetTaskExecute() : nullptr;
    if (shield) {
        co_yield Task::Execute(std::move(shield));
    } else {
        const auto* object = generator->GetGameObject();
        Brasswick::Engine::Log::Error("Generator " + (object ? "'" + object->Name() + "'" : std::string("(no object)")) +
                                      " has no enabled GENERATOR_SHIELD skill with an execution: it shields nothing");
    }
    // Steps the skill left on the timeline must finish before the bar is hidden.
    co_yield Blackbox::WaitUntilTimelineEmpty::Default;
    AppendStep(std::make_shared<Timelines::StepHUDINodeDestroyableHealthHide>(generator));
}

} // namespace Cindral::Dungeon::Interactive::Tasks
