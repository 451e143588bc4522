#include "tasks/interactive/TaskSorvethTriggerShoot.h"

#include "blackbox/WaitUntilTimelineEmpty.h"
#include "data/IEquipment.h"
#include "data/ISkill.h"
#include "data/SkillBehaviourTag.h"
#include "data/SkillBehaviourTarget.h"
#include "data/SkillBehaviourTargetInfo.h"
#include "data/SkillBehaviourTask.h"
#include "data/SkillContainer.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodeSkillable.h"
#include "entities/NodeVexilSorveth.h"
#include "entities/NodeVexilSorvethData.h"
#include "grid/TargetDestroyableInfo.h"
#include "grid/TargetSearch.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "tasks/interactive/TaskNodeVexilSorvethOverwatchDeactive.h"
#include "tasks/unitturn/ITaskNodeSkillableSkillAttack.h"
#include "tasks/unitturn/ITaskNodeSkillableSkillTargetDestroyable.h"
#include "timelines/StepINodeLookAt.h"

#include <memory>
#include <vector>

namespace Cindral::Dungeon::Interactive::Tasks {

namespace {

// The weapon's uses left this turn: its item's, or the skill's own without an item.
int UsesLeft(const Data::ISkill& skill)
{
    const Data::IEquipment* item = skill.GetEquipment();
    return item ? item->GetRemainingUseInTurn() : skill.GetRemainingUseInTurn();
}

} // namespace

Brasswick::Engine::Routine TaskSorvethTriggerShoot::Execute()
{
    if (!item || !target) co_return;
    co_yield Blackbox::WaitUntilTimelineEmpty::Default;
    const std::shared_ptr<Data::ISkill> skill = item->GetSkills().Get(Data::SkillBehaviourTag::TAG::NEURAL_UNMAKER);
    auto* destroyable = dynamic_cast<Entities::INodeDestroyable*>(target);
    if (!skill || !destroyable || UsesLeft(*skill) <= 0) co_return;
    const auto targeting = skill->Get<Data::SkillBehaviourTarget>();
    const Data::SkillBehaviourTask* tasks = skill->GetBehaviourTask();
    auto attack = tasks ? tasks->GetTaskAttackExecute() : nullptr;
    auto* aimed = dynamic_cast<UnitTurn::Tasks::ITaskNodeSkillableSkillTargetDestroyable*>(attack.get());
    if (!targeting || !aimed) co_return;

    // Aimed at the unit's first hit point, from the sniper's cell.
    const std::vector<Brasswick::Engine::GameObject*> hitPoints = destroyable->GetHitPoints();
    const glm::vec3 aim = hitPoints.empty() ? glm::vec3(0.0f)
                                            : Grids::TargetSearchBase::OffsetFromObject(*destroyable, hitPoints.front());
    auto info = std::make_shared<Grids::TargetDestroyableInfo>(item, item->GetGridNode(), destroyable, std::vector<glm::vec3>{aim});
    info->SetResearcher(targeting->GetDefaultInfo());
    aimed->AddTargetInfo(info);
    attack->SetAttackType(UnitTurn::Tasks::ITaskNodeSkillableSkillAttack::TASK_ATTACK_TYPE::NORMAL);
    co_yield Task::Execute(std::move(attack));

    const auto record = std::dynamic_pointer_cast<Entities::NodeVexilSorvethData>(item->Data());
    const Brasswick::Engine::GameObject* pivot = item->GetPivot();
    const glm::vec3 from = pivot ? pivot->GetTransform().Position() : item->GetPosition();
    AppendStep(std::make_shared<Timelines::StepINodeLookAt>(item, from + (record ? record->lookAtDir : glm::vec3(0.0f)),
                                                            TURN_SPEED, Brasswick::Engine::Ease::InSine));
    if (UsesLeft(*skill) <= 0) co_yield Task::Execute(std::make_shared<TaskNodeVexilSorvethOverwatchDeactive>(item));
}

} // namespace Cindral::Dungeon::Interactive::Tasks
