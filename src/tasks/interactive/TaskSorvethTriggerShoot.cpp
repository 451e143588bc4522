/*
 * Fires one overwatch shot at the unit given through SetINodeSkillable, which must be called
 * first, as the task ends at once without a target. Execute waits for the timeline, takes the
 * attack task from the weapon's skill, gives it a target built by hand and runs it. It then turns
 * the sniper back and reads the remaining uses again to decide whether the overwatch goes on. The
 * sniper's handle is checked again after the timeline wait and after the attack, since the node
 * can go while the routine is held.
 */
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
#include "entities/Node.h"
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

// The weapon's uses left this turn: its item's; a skill held by no item has none.
int UsesLeft(const Data::ISkill& skill)
{
    const Data::IEquipment* equipment = skill.GetEquipment();
    return equipment ? equipment->GetRemainingUseInTurn() : 0;
}

} // namespace

TaskSorvethTriggerShoot::TaskSorvethTriggerShoot(Entities::NodeVexilSorveth* sorveth) : TaskItem(sorveth), sorveth(sorveth) {}

void TaskSorvethTriggerShoot::SetINodeSkillable(Entities::INodeSkillable* value)
{
    // The shot works through the raw pointer, and the handle tells whether the node behind it
    // still exists, so the two must be set together.
    target = value;
    targetNode = value ? value->Get() : nullptr;
}

Brasswick::Engine::Routine TaskSorvethTriggerShoot::Execute()
{
    if (!sorveth.Get() || !targetNode.Get()) co_return;
    co_yield Blackbox::WaitUntilTimelineEmpty::Default;
    // Either may have died while the timeline played.
    if (!sorveth.Get() || !targetNode.Get()) co_return;
    const std::shared_ptr<Data::ISkill> skill = item->GetSkills().Get(Data::SkillBehaviourTag::TAG::NEURAL_UNMAKER);
    // Must follow the handle check: the cast reads the object, and the raw pointer does not turn
    // null when the node is destroyed.
    auto* destroyable = dynamic_cast<Entities::INodeDestroyable*>(target);
    // The uses are read after the wait, so that any spent in the meantime count.
    if (!skill || !destroyable || UsesLeft(*skill) <= 0) co_return;
    const auto targeting = skill->Get<Data::SkillBehaviourTarget>();
    const Data::SkillBehaviourTask* tasks = skill->GetBehaviourTask();
    auto attack = tasks ? tasks->GetTaskAttackExecute() : nullptr;
    // A second view of the object `attack` owns, needed to add the target. It has to be used
    // before `attack` is moved into the run below.
    auto* aimed = dynamic_cast<UnitTurn::Tasks::ITaskNodeSkillableSkillTargetDestroyable*>(attack.get());
    if (!targeting || !aimed) co_return;

    // Aimed at the unit's first hit point, from the sniper's cell.
    const std::vector<Brasswick::Engine::GameObject*> hitPoints = destroyable->GetHitPoints();
    // The aim is an offset from the unit and not a world position; a unit without hit points gets
    // a zero offset.
    const glm::vec3 aim = hitPoints.empty() ? glm::vec3(0.0f)
                                            : Grids::TargetSearchBase::OffsetFromObject(*destroyable, hitPoints.front());
    auto info = std::make_shared<Grids::TargetDestroyableInfo>(item, item->GetGridNode(), destroyable, std::vector<glm::vec3>{aim});
    info->SetResearcher(targeting->GetDefaultInfo());
    aimed->AddTargetInfo(info);
    attack->SetAttackType(UnitTurn::Tasks::ITaskNodeSkillableSkillAttack::TASK_ATTACK_TYPE::NORMAL);
    co_yield Task::Execute(std::move(attack));
    if (!sorveth.Get()) co_return;

    const auto record = std::dynamic_pointer_cast<Entities::NodeVexilSorvethData>(item->Data());
    const Brasswick::Engine::GameObject* pivot = item->GetPivot();
    const glm::vec3 from = pivot ? pivot->GetTransform().Position() : item->GetPosition();
    // The watched direction is added to the sniper's place to make a point to look at: from (2, 0,
    // 3) with direction (0, 0, 5) it faces (2, 0, 8).
    AppendStep(std::make_shared<Timelines::StepINodeLookAt>(item, from + (record ? record->lookAtDir : glm::vec3(0.0f)),
                                                            TURN_SPEED, Brasswick::Engine::Ease::InSine));
    // Read afresh after the attack: a weapon that had one use left now gives 0 and the overwatch
    // ends, while one that had two stays on watch.
    if (UsesLeft(*skill) <= 0) {
        std::shared_ptr<Blackbox::Tasks::ITask> stand = std::make_shared<TaskNodeVexilSorvethOverwatchDeactive>(item);
        co_yield Task::Execute(std::move(stand));
    }
}

} // namespace Cindral::Dungeon::Interactive::Tasks
