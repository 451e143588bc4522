/*
 * Answers an attack through three routines that Execute yields one after another, reading the
 * buffs anew before each. Execute first resolves the unit's destroyable and buffable sides into
 * fields, and CounterAttack relies on the buffable one to spend the charge. A missing skill, path
 * or task ends just the routine that needed it, and the routines report nothing back.
 */
#include "tasks/unitturn/TaskNodeSkillableCounterAttack.h"

#include "actions/ActionINodeSkillableCounterAttack.h"
#include "blackbox/WaitUntilTimelineEmpty.h"
#include "data/ActionErrorConfig.h"
#include "data/AttributeModifierContainer.h"
#include "data/AttributeMovementRangeMax.h"
#include "data/BuffContainer.h"
#include "data/BuffCounterAttack.h"
#include "data/BuffCounterExecuteSkill.h"
#include "data/BuffCounterMove.h"
#include "data/ISkill.h"
#include "data/ISkillInfo.h"
#include "data/SkillBehaviourCounter.h"
#include "data/SkillBehaviourTask.h"
#include "data/SkillContainer.h"
#include "entities/INodeBuffable.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodeMovable.h"
#include "entities/INodeSkillable.h"
#include "entities/INodeSkillableExtension.h"
#include "entities/NodeTraversalProvider.h"
#include "entities/NodeVexilSepulchanShield.h"
#include "grid/BFSGridNode.h"
#include "grid/BFSGridNodeUtils.h"
#include "grid/GridManager.h"
#include "grid/GridNode.h"
#include "grid/GridPath.h"
#include "grid/GridRoom.h"
#include "grid/TargetDestroyableInfo.h"
#include "helpers/SearchINodeDestroyableConstraints.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/battle/TaskBattleDialogSepulchanShieldCounterAttack.h"
#include "tasks/buffs/TaskINodeBuffableUse.h"
#include "tasks/unitturn/ITaskNodeSkillableExecute.h"
#include "tasks/unitturn/ITaskNodeSkillableSkillAttack.h"
#include "tasks/unitturn/ITaskNodeSkillableSkillTargetDestroyable.h"
#include "tasks/unitturn/TaskINodeSkillableMove.h"

#include <glm/geometric.hpp>

#include <optional>
#include <typeinfo>
#include <utility>

namespace Cindral::Dungeon::UnitTurn::Tasks {

namespace {

// Units closer than this already stand side by side, diagonal neighbours included.
constexpr float kSideBySide = 1.5f;
// How far from the attacker's cell the walk may end.
constexpr float kApproachDistance = 1.5f;

// Both points are copies, so flattening them leaves the caller's positions alone. Height drops
// out: (0, 5, 0) and (1, 0, 1) are about 1.41 apart here, not 5.20.
float HorizontalDistance(glm::vec3 a, glm::vec3 b)
{
    a.y = 0.0f;
    b.y = 0.0f;
    return glm::distance(a, b);
}

} // namespace

TaskNodeSkillableCounterAttack::TaskNodeSkillableCounterAttack(Entities::INodeSkillable* owner,
                                                               Entities::INodeDestroyable* target)
    : TaskItem(owner), target(target)
{
}

Brasswick::Engine::Routine TaskNodeSkillableCounterAttack::Execute()
{
    using Config::SearchINodeDestroyableConstraints;
    // A null item casts to null as well, so the test below also covers a task without an owner.
    nodeDestroyable = dynamic_cast<Entities::INodeDestroyable*>(item);
    nodeBuffable = dynamic_cast<Entities::INodeBuffable*>(item);
    if (!nodeDestroyable || !nodeBuffable || !target) co_return;
    if (SearchINodeDestroyableConstraints::Dead(nodeDestroyable) || SearchINodeDestroyableConstraints::Dead(target)) {
        co_return;
    }

    // Read afresh before each answer: an answer may change what the unit holds.
    auto buffs = [this] { return nodeBuffable->FindBuffs(); };
    if (const Data::BuffContainer* held = buffs()) {
        if (const auto counterSkill = held->Get<Data::BuffCounterExecuteSkill>()) co_yield CounterSkill(*counterSkill);
    }
    if (const Data::BuffContainer* held = buffs(); held && held->Has<Data::BuffCounterMove>()) {
        co_yield CounterMove(target);
    }
    const Data::BuffContainer* held = buffs();
    if (!held || !held->Has<Data::BuffCounterAttack>()) co_return;

    // The filter leaves only skills with a counter behaviour. info is handed on with the chosen
    // skill, so the strike uses the target data of this same search.
    std::shared_ptr<Grids::TargetDestroyableInfo> info;
    auto skill = Entities::INodeSkillableExtension::GetBestBaseAttackOn(
        item, target, info, [](const Data::ISkill& each) { return each.Get<Data::SkillBehaviourCounter>() != nullptr; });
    if (!skill) co_return;
    co_yield CounterAttack(std::move(skill), std::move(info));
}

Brasswick::Engine::Routine TaskNodeSkillableCounterAttack::CounterSkill(const Data::BuffCounterExecuteSkill& buff)
{
    const Data::SkillContainer* skills = item ? item->FindSkills() : nullptr;
    const auto skill = skills ? skills->Get(buff.skillTag) : nullptr;
    if (!skill) co_return;
    // A skill without an info object has no check to refuse it and goes on to its task.
    const Data::ISkillInfo* checks = skill->GetInfo();
    if (checks && checks->CanExecute(false) != Data::ActionErrorConfig::ERROR::NONE) co_return;
    const Data::SkillBehaviourTask* tasks = skill->GetBehaviourTask();
    auto execution = tasks ? tasks->GetTaskExecute() : nullptr;
    if (!execution) co_return;
    co_yield Task::Execute(std::move(execution));
}

Brasswick::Engine::Routine TaskNodeSkillableCounterAttack::CounterMove(Entities::INodeDestroyable* other)
{
    if (!item || !other) co_return;
    // This matches the exact type: a class derived from the shield would not get the dialog. The
    // null test above must come first, since typeid on a dereferenced null pointer throws. The
    // dialog also plays when the units already stand side by side, because the distance is tested
    // after it.
    if (typeid(*item) == typeid(Entities::NodeVexilSepulchanShield)) {
        co_yield Task::Execute(std::make_shared<Battle::Tasks::TaskBattleDialogSepulchanShieldCounterAttack>(item));
        co_yield Blackbox::WaitUntilTimelineEmpty::Default;
    }
    // With cells 1 apart, a diagonal neighbour at about 1.41 stops here, while a unit two cells
    // away at 2.0 goes on to walk.
    if (HorizontalDistance(item->GetCenterPosition(), other->GetCenterPosition()) < kSideBySide) co_return;

    auto* movable = dynamic_cast<Entities::INodeMovable*>(item);
    Grids::GridManager* grids = Battle::BattleManager::gridManager;
    const Grids::Grid* grid = movable && grids ? grids->GetGrid(movable->GetGrid()) : nullptr;
    Grids::GridNode* from = item->GetGridNode();
    Grids::GridNode* around = other->GetGridNode();
    if (!grid || !from || !around) co_return;

    // The search spreads from the attacker's cell, not from the walker's, so its nodes are the
    // candidate end cells; the routes to them are worked out below.
    Grids::BFSGridNode flood(around, item->GetSize(), true);
    flood.returnStart = true;
    flood.distance = kApproachDistance;
    flood.AddConstraint(&Grids::BFSGridNodeUtils::ConstraintWalkable);
    flood.Calculate();

    std::optional<Grids::GridPath> kept;
    float keptDistance = 0.0f;
    // kept is tested before keptDistance, so the starting 0 never counts as a distance. Routes of
    // 5, 3 and 3 leave the third one kept.
    for (Grids::GridNode* cell : flood.GetNodes()) {
        Grids::GridPath path = Grids::GridPath::CalculatePath(movable->GetTraversalProvider(), grid, from, cell);
        if (path.GetPath().empty()) continue;
        const float distance = path.GetDistance();
        // Among equally short routes the last one found is taken.
        if (!kept || distance <= keptDistance) {
            keptDistance = distance;
            kept = std::move(path);
        }
    }
    if (!kept) co_return;

    // The cut comes after the choice, so cells compete by their full route: with a range of 4, a
    // nearest route of 6 still wins and is then shortened.
    kept->Cut(item->GetAttributes().GetValue<Data::AttributeMovementRangeMax>(), true);
    kept->ApplyModifiers(movable->GetSeeker());
    const Data::SkillContainer* skills = item->FindSkills();
    const auto moveSkill = skills ? skills->GetSkillMove() : nullptr;
    // moveSkill keeps the skill alive through the walk, as the task gets a bare pointer, null for
    // a unit without a skill container. The path is moved out of kept, which must not be read
    // again.
    auto walk = std::make_shared<TaskINodeSkillableMove>(item, moveSkill.get(), std::move(*kept), nullptr);
    walk->SetFreeMove(true);
    co_yield Task::Execute(std::move(walk));
}

Brasswick::Engine::Routine TaskNodeSkillableCounterAttack::CounterAttack(std::shared_ptr<Data::ISkill> skill,
                                                                         std::shared_ptr<Grids::TargetDestroyableInfo> targetInfo)
{
    if (!skill) co_return;
    AddAction(std::make_shared<Actions::ActionINodeSkillableCounterAttack>(item));
    const Data::BuffContainer* held = nodeBuffable ? nodeBuffable->FindBuffs() : nullptr;
    // Finding no charge does not stop the strike; the spending is skipped and the attack still
    // follows.
    if (auto charge = held ? held->Get<Data::BuffCounterAttack>() : nullptr) {
        co_yield Task::Execute(std::make_shared<Buffs::Tasks::TaskINodeBuffableUse>(nodeBuffable, std::move(charge)));
    }
    const Data::SkillBehaviourTask* tasks = skill->GetBehaviourTask();
    auto attack = tasks ? tasks->GetTaskAttackExecute() : nullptr;
    if (!attack) co_return;
    // Only tasks that aim at a destroyable take the target data; others run without it. The cast
    // pointer looks into the object that attack owns, so it is used before attack is moved away.
    if (auto* aimed = dynamic_cast<ITaskNodeSkillableSkillTargetDestroyable*>(attack.get())) {
        aimed->AddTargetInfo(std::move(targetInfo));
    }
    attack->SetAttackType(ITaskNodeSkillableSkillAttack::TASK_ATTACK_TYPE::COUNTER_ATTACK);
    co_yield Task::Execute(std::move(attack));
}

} // namespace Cindral::Dungeon::UnitTurn::Tasks
