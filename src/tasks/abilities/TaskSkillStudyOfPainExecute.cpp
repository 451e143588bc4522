#include "tasks/abilities/TaskSkillStudyOfPainExecute.h"

#include "blackbox/StandInCalls.h"
#include "entities/INodeSkillable.h"
#include "entities/INodeTacticalPointCollectable.h"
#include "platform/scene/Component.h"
#include "grid/TargetTacticalPointCollectableInfo.h"
#include "platform/scene/GameObject.h"

#include <string>
#include <utility>

namespace Cindral::Dungeon::Abilities::Tasks {

namespace {
// The scene object's name of a unit or source, "none" without one.
std::string NameOf(Entities::INode* node)
{
    const auto* component = dynamic_cast<Brasswick::Engine::Component*>(node);
    return component && component->GetGameObject() ? component->GetGameObject()->Name() : std::string("none");
}
} // namespace

TaskSkillStudyOfPainExecute::TaskSkillStudyOfPainExecute() = default;

TaskSkillStudyOfPainExecute::TaskSkillStudyOfPainExecute(Entities::INodeSkillable* owner, Data::ISkill* skill,
                                                         std::shared_ptr<Grids::TargetTacticalPointCollectableInfo> target)
    : TaskINodeSkillableSkillExecute(owner, skill),
      targetCollectableInfo(std::move(target))
{
}

TaskSkillStudyOfPainExecute::~TaskSkillStudyOfPainExecute() = default;

void TaskSkillStudyOfPainExecute::AddTargetInfo(std::shared_ptr<Grids::TargetTacticalPointCollectableInfo> targetInfo)
{
    targetCollectableInfo = std::move(targetInfo);
}

Brasswick::Engine::Routine TaskSkillStudyOfPainExecute::Execute()
{
    Entities::INode* source = targetCollectableInfo ? targetCollectableInfo->GetTarget() : nullptr;
    if (Blackbox::StandInCalls::Recording()) Blackbox::StandInCalls::Note("TaskSkillStudyOfPainExecute " + NameOf(item) + " " + NameOf(source));
    co_return;
}

} // namespace Cindral::Dungeon::Abilities::Tasks
