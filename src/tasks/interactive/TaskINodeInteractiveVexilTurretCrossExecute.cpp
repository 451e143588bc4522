/*
 * Works out which sides of a cross turret can shoot, then plays those shots one after another.
 * Execute calls Attacks, which walks the active sides of the turret's record and asks Attack to
 * build a shot for each. The member nbAttack is the shared count: Attacks resets it, Attack raises
 * it for each shot built, and Execute reads it to decide whether to show anything.
 */
#include "tasks/interactive/TaskINodeInteractiveVexilTurretCrossExecute.h"

#include "blackbox/StepCameraCenter.h"
#include "data/ISkill.h"
#include "data/SkillBehaviourTag.h"
#include "data/SkillBehaviourTarget.h"
#include "data/SkillBehaviourTargetInfo.h"
#include "data/SkillBehaviourTask.h"
#include "data/SkillContainer.h"
#include "entities/NodeVexilTurretCrossData.h"
#include "grid/GridNode.h"
#include "grid/TargetDestroyableInfo.h"
#include "grid/TargetDestroyableSearch.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/unitturn/ITaskNodeSkillableSkillAttack.h"
#include "tasks/unitturn/ITaskNodeSkillableSkillTargetDestroyable.h"
#include "timelines/StepHUDINodeDestroyableHealthHide.h"
#include "timelines/StepHUDINodeDestroyableHealthShow.h"

namespace Cindral::Dungeon::Interactive::Tasks {

using AttackTask = std::shared_ptr<UnitTurn::Tasks::ITaskNodeSkillableSkillAttack>;
using TAG = Data::SkillBehaviourTag::TAG;

// A turret with nothing to shoot at isn't turned away here; Execute ends before its first step
// instead.
bool TaskINodeInteractiveVexilTurretCrossExecute::CanExecute(Entities::INodeInteractive* /*turret*/)
{
    return true;
}

// Builds the shot of one side, or returns null when the skill, its rule, the turret's cell, a
// target or a fitting attack task is missing. It uses nodeInteractive unchecked, so call it only
// with a turret set, as Attacks does.
AttackTask TaskINodeInteractiveVexilTurretCrossExecute::Attack(int tag, glm::vec3 direction)
{
    Entities::NodeVexilTurretCross* turret = nodeInteractive;
    Data::SkillContainer* skills = turret->FindSkills();
    const std::shared_ptr<Data::ISkill> skill = skills ? skills->Get(static_cast<TAG>(tag)) : nullptr;
    const auto targeting = skill ? skill->Get<Data::SkillBehaviourTarget>() : nullptr;
    const auto rule = targeting ? targeting->GetDefaultInfo() : nullptr;
    Grids::GridNode* cell = turret->GetGridNode();
    if (!rule || !cell) return nullptr;
    Grids::TargetDestroyableSearch search(turret, rule);
    search.SetDisableAggroMelee();
    // The search is aimed by a point next to the cell: a cell at (4, 0, 4) with the right side's
    // direction looks at (5, 0, 4).
    search.SetLookAt(cell->Position() + direction);
    search.SearchTarget(false);
    if (search.GetTargets().empty()) return nullptr;
    const Data::SkillBehaviourTask* tasks = skill->GetBehaviourTask();
    AttackTask attack = tasks ? tasks->GetTaskAttackExecute() : nullptr;
    // The cast views the same attack object through its target interface. It gives null for a null
    // attack too, so one test covers both cases.
    auto* aimed = dynamic_cast<UnitTurn::Tasks::ITaskNodeSkillableSkillTargetDestroyable*>(attack.get());
    if (!aimed) return nullptr;
    // Raised only after the last check, so the count matches the number of shots returned.
    ++nbAttack;
    aimed->AddTargetInfo(search.GetTargets().front());
    attack->SetAttackType(UnitTurn::Tasks::ITaskNodeSkillableSkillAttack::TASK_ATTACK_TYPE::NORMAL);
    return attack;
}

std::vector<AttackTask> TaskINodeInteractiveVexilTurretCrossExecute::Attacks()
{
    // Starts from zero on each call, so a repeated call doesn't add to the earlier count.
    nbAttack = 0;
    std::vector<AttackTask> attacks;
    const auto record = nodeInteractive ? nodeInteractive->GetNodeVexilTurretCrossData() : nullptr;
    if (!record) return attacks;
    // The row order is the firing order. The directions are fixed world axes, right being +X and
    // top +Z, and aren't turned with the turret.
    const struct {
        bool active;
        TAG tag;
        glm::vec3 direction;
    } sides[] = {{record->rightIsActive, TAG::TURRET_CROSS_NERROW_SHREDDER_RIGHT, {1.0f, 0.0f, 0.0f}},
                 {record->bottomIsActive, TAG::TURRET_CROSS_NERROW_SHREDDER_BOTTOM, {0.0f, 0.0f, -1.0f}},
                 {record->leftIsActive, TAG::TURRET_CROSS_NERROW_SHREDDER_LEFT, {-1.0f, 0.0f, 0.0f}},
                 {record->topIsActive, TAG::TURRET_CROSS_NERROW_SHREDDER_TOP, {0.0f, 0.0f, 1.0f}}};
    for (const auto& side : sides) {
        if (!side.active) continue;
        // A side without a shot is left out rather than stored as null: with three active sides
        // and targets on two, the list and nbAttack both come to 2.
        if (AttackTask attack = Attack(static_cast<int>(side.tag), side.direction)) attacks.push_back(std::move(attack));
    }
    return attacks;
}

Brasswick::Engine::Routine TaskINodeInteractiveVexilTurretCrossExecute::Execute()
{
    if (!nodeInteractive) co_return;
    Entities::NodeVexilTurretCross* turret = nodeInteractive;
    // Every target is chosen before the first yield, so the outcome of one shot doesn't change the
    // choice for the next.
    std::vector<AttackTask> attacks = Attacks();
    // Leaves before any step is queued, so the camera and the health bar stay as they are.
    if (nbAttack == 0) co_return;
    Brasswick::Camera::CameraContainer* camera = Battle::BattleManager::ContainerCamera();
    AppendStep(std::make_shared<Blackbox::Steps::StepCameraCenter>(camera, turret->GetCenterPosition(), CAMERA_TOLERANCE));
    AppendStep(std::make_shared<Timelines::StepHUDINodeDestroyableHealthShow>(turret, -1.0f));
    for (AttackTask& attack : attacks) {
        // A second shared_ptr of the base type is moved into the child run; the list keeps its own
        // reference to the attack.
        std::shared_ptr<Blackbox::Tasks::ITask> shot = attack;
        co_yield Task::Execute(std::move(shot));
    }
    AppendStep(std::make_shared<Timelines::StepHUDINodeDestroyableHealthHide>(turret));
}

} // namespace Cindral::Dungeon::Interactive::Tasks
