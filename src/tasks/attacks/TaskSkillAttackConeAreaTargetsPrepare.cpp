/*
 * Runs the player's cone aim from the first highlight to the attack, and also builds the execution
 * for a caller that supplies its own search. Each aim sets targetPosition and calls RefreshRadius,
 * which turns the decal, replaces the search and queues the display steps. Validate then starts
 * Attack, where GetTask copies the current search results into the skill's execution. The search
 * and the aimed point are the shared state: they have to describe the same cone, because GetTask
 * reads both. Hiding the display leaves them in place.
 */
#include "tasks/attacks/TaskSkillAttackConeAreaTargetsPrepare.h"

#include "blackbox/BlackboxManager.h"
#include "blackbox/ITask.h"
#include "blackbox/StepGameContext.h"
#include "blackbox/TaskConfig.h"
#include "data/ISkill.h"
#include "data/ISkillExtensions.h"
#include "data/SkillBehaviourTarget.h"
#include "data/SkillBehaviourTargetInfo.h"
#include "data/SkillBehaviourTask.h"
#include "entities/ColorConstant.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodeSkillable.h"
#include "framework/GameSystems/Contexts/GameContextIndex.h"
#include "framework/GameSystems/Contexts/GameContextNone.h"
#include "framework/Utils/CustomWaitForNextFrame.h"
#include "framework/rendering/decals/UnlitConeObject.h"
#include "grid/GridNode.h"
#include "grid/TargetDestroyableInfo.h"
#include "grid/TargetDestroyableSearch.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "tasks/attacks/ConeAreaDecal.h"
#include "tasks/attacks/TargetsLeft.h"
#include "tasks/unitturn/ITaskNodeSkillableSkillAttack.h"
#include "tasks/unitturn/ITaskNodeSkillableSkillTargetDestroyable.h"
#include "timelines/StepHUDGridRadiusNodeHide.h"
#include "timelines/StepHUDGridRadiusNodeShow.h"
#include "timelines/StepHUDINodeAimTarget.h"
#include "timelines/StepHUDINodeSelect.h"
#include "timelines/StepHUDINodeTextInfoForceHide.h"
#include "timelines/StepHUDINodeUnAimTarget.h"
#include "timelines/StepHUDINodeUnSelect.h"
#include "timelines/StepUIBtnTouchValidateHide.h"
#include "timelines/StepUIBtnTouchValidateShow.h"
#include "timelines/StepUITouchMessageHide.h"
#include "timelines/StepUITouchMessageShow.h"
#include "ui/contexts/GameContextBattleSkillAttackConeAreaTargetsPrepare.h"
#include "ui/hud/HUDRadiusNode.h"
#include "ui/input/ControllerManager.h"

#include <string>
#include <vector>

namespace Cindral::Dungeon::Attacks::Tasks {

namespace {

using Blackbox::BlackboxManager;
using Brasswick::GameSystems::Contexts::GameContextIndex;
using DAMAGE_TYPE = Grids::DamageConstant::DAMAGE_TYPE;
using Controller = UI::ControllerManager;

constexpr const char* kTermSelectDirection = "Touch/Touch_Battle_Select_Direction";

} // namespace

TaskSkillAttackConeAreaTargetsPrepare::TaskSkillAttackConeAreaTargetsPrepare() = default;

TaskSkillAttackConeAreaTargetsPrepare::TaskSkillAttackConeAreaTargetsPrepare(Entities::INodeSkillable* owner, Data::ISkill* skill)
    : TaskSkillAttackPrepare(owner, skill)
{
}

TaskSkillAttackConeAreaTargetsPrepare::~TaskSkillAttackConeAreaTargetsPrepare()
{
    // The decal is held by a raw pointer, so it is released here if the task dies while still
    // aiming. HideUi nulls the pointer after its own release, which keeps this call from
    // destroying the same decal twice.
    ConeAreaDecal::Destroy(coneShape);
}

Brasswick::Engine::Routine TaskSkillAttackConeAreaTargetsPrepare::Initialize()
{
    Data::ISkill* skill = GetSkill();
    // The three values are cached because each refresh reads them again. Without a skill they
    // become null or NONE: SearchTargets then returns early for lack of a rule, and no preview is
    // shown.
    bTarget = skill ? skill->Get<Data::SkillBehaviourTarget>() : nullptr;
    damageType = skill ? Data::ISkillExtensions::GetDamageType(*skill) : DAMAGE_TYPE::NONE;
    targetDamageValue = skill ? Data::ISkillExtensions::GetFirstTargetValue(*skill) : nullptr;
    // On a new task there is no search yet, so this queues no step. On a reused one it clears the
    // marks of the previous aim.
    HideUi();
    co_return;
}

Brasswick::Engine::Routine TaskSkillAttackConeAreaTargetsPrepare::Execute()
{
    co_yield TaskINodeSkillableSkillPrepare::Execute();
    Entities::INodeSkillable* owner = GetNodeSkillable();
    if (!owner) co_return;
    const Brasswick::Engine::GameObject* pivot = owner->GetPivot();
    // The first aim follows the pivot's local Z axis, or the world's Z axis when there is no
    // pivot. An owner centred at (2, 1, 3) and facing (1, 0, 0) aims at (3, 1, 3).
    const glm::vec3 forward = pivot ? pivot->GetTransform().TransformDirection(glm::vec3(0.0f, 0.0f, 1.0f)) : glm::vec3(0.0f, 0.0f, 1.0f);
    targetPosition = owner->GetCenterPosition() + forward;
    RefreshRadius();
    co_yield Brasswick::Utils::CustomWaitForNextFrame();
    // The first refresh made the decal after its own turn.
    TurnDecal();
}

void TaskSkillAttackConeAreaTargetsPrepare::SetSearch(SearchPtr coneSearch, const glm::vec3& aimedPoint)
{
    // Both values are replaced together so that the point GetTask passes on belongs to the cone it
    // takes the targets from. No step is queued and no decal is made, so this works on a task that
    // was never activated.
    search = std::move(coneSearch);
    targetPosition = aimedPoint;
}

std::shared_ptr<UnitTurn::Tasks::ITaskNodeSkillableSkillAttack> TaskSkillAttackConeAreaTargetsPrepare::GetTask(Data::ISkill* skill)
{
    const auto* tasks = skill ? skill->GetBehaviourTask() : nullptr;
    auto attack = tasks ? tasks->GetTaskAttackExecute() : nullptr;
    if (!attack) return nullptr;
    // An execution that does not take targets is still returned, just without them. The same holds
    // when no search has been made or set.
    if (auto* targeted = dynamic_cast<UnitTurn::Tasks::ITaskNodeSkillableSkillTargetDestroyable*>(attack.get()); targeted && search) {
        for (const auto& info : search->GetTargets()) targeted->AddTargetInfo(info);
    }
    // This comes after the targets, so an override receives an execution that already holds them.
    AddAdditionnalInfo(*attack);
    return attack;
}

void TaskSkillAttackConeAreaTargetsPrepare::OnLeftClickUpAsButton(glm::vec2 screenPosition)
{
    Entities::INodeSkillable* owner = GetNodeSkillable();
    glm::vec3 floor(0.0f);
    if (!owner || !FloorPoint(screenPosition, floor)) return;
    // Levelling the point with the owner's centre keeps the aim horizontal whatever the height of
    // the floor. With the centre at (2, 1, 3), a click on (5, 0, 7) gives (5, 1, 7), hence a
    // direction of (3, 0, 4).
    floor.y = owner->GetCenterPosition().y;
    targetPosition = floor;
    RefreshRadius();
}

void TaskSkillAttackConeAreaTargetsPrepare::TurnDecal()
{
    if (coneShape) ConeAreaDecal::Turn(*coneShape, targetPosition);
}

void TaskSkillAttackConeAreaTargetsPrepare::RefreshRadius()
{
    // The decal turns first because it needs just the new point. On the first refresh there is no
    // decal yet and this does nothing; SearchTargets creates it further on, through ShowUi.
    TurnDecal();
    SearchTargets();
}

void TaskSkillAttackConeAreaTargetsPrepare::SearchTargets()
{
    Entities::INodeSkillable* owner = GetNodeSkillable();
    const auto rule = bTarget ? bTarget->GetDefaultInfo() : nullptr;
    // Without an owner or a rule the previous search and its marks stay as they were.
    if (!owner || !rule) return;
    // Holding the old search keeps its results alive for the comparison below, since the next line
    // drops the member's reference. It is null on the first aim.
    const SearchPtr before = search;
    search = std::make_shared<Grids::TargetDestroyableSearch>(owner, rule);
    search->SetLookAt(targetPosition);
    // The attacker stands at the tip of its own cone, so it is excluded before the search runs;
    // doing it afterwards would leave it among the results.
    if (auto* self = dynamic_cast<Entities::INodeDestroyable*>(owner)) search->AddExcludedTarget(self);
    search->SearchTarget(Controller::GetControllerType() != Controller::CONTROLLER_TYPE::GAMEPAD);
    radiusNodes = search->GetNodes();
    // The attacker's own cells are taken out of the highlight but not out of the search. If the
    // search gives 12 cells and the attacker stands on one of them, 11 are lit.
    for (Grids::GridNode* cell : owner->GetGridNodes()) radiusNodes.erase(cell);

    // Marks are removed from the units that dropped out before ShowUi marks the current ones.
    // Going from units A and B to B and C, A is cleared here, while B and C are marked below.
    for (Entities::INodeDestroyable* gone : TargetsLeft::Between(before.get(), *search)) {
        AppendStep(std::make_shared<Timelines::StepHUDINodeUnSelect>(gone));
        AppendStep(std::make_shared<Timelines::StepHUDINodeUnAimTarget>(gone));
        AppendStep(std::make_shared<Timelines::StepHUDINodeTextInfoForceHide>(gone));
    }
    ShowUi();
}

void TaskSkillAttackConeAreaTargetsPrepare::ShowUi()
{
    // The owner and the search are used without a null check: SearchTargets, the one caller, has
    // tested the first and just created the second.
    Entities::INodeSkillable* owner = GetNodeSkillable();
    for (const auto& info : search->GetTargets()) {
        Entities::INodeDestroyable* unit = info ? info->GetTarget() : nullptr;
        if (!unit) continue;
        AppendStep(std::make_shared<Timelines::StepHUDINodeSelect>(unit));
        AppendStep(std::make_shared<Timelines::StepHUDINodeAimTarget>(unit, owner->GetCenterPosition(), unit->GetCenterPosition(),
                                                                      AIM_LINE_OFFSET, std::string()));
        if (targetDamageValue && damageType != DAMAGE_TYPE::NONE) ShowDamagePreview(unit, damageType, targetDamageValue);
    }
    AppendStep(std::make_shared<Timelines::StepHUDGridRadiusNodeShow>(
        radiusNodes, [](UI::HUDRadiusNode& cell) { cell.SetColor(Entities::ColorConstant::gridNodeEnemyColor); }));
    // The decal is created once per aim and then reused, so later refreshes merely turn it. Its
    // position and size are set a single time, which relies on the owner and the rule staying the
    // same while aiming.
    if (coneShape) return;
    coneShape = ConeAreaDecal::Create();
    if (!coneShape) return;
    Brasswick::Engine::GameObject* object = coneShape->GetGameObject();
    object->GetTransform().SetPosition(owner->GetCenterPosition());
    object->SetActive(true);
    const auto rule = bTarget ? bTarget->GetDefaultInfo() : nullptr;
    ConeAreaDecal::Size(*coneShape, rule ? rule->GetAreaRange() : nullptr);
}

void TaskSkillAttackConeAreaTargetsPrepare::HideUi()
{
    // The marks to remove are found through the current search, so this has to run before the
    // search is replaced or dropped. The search itself is kept, and GetTask can still read its
    // targets afterwards.
    if (search) {
        for (const auto& info : search->GetTargets()) {
            Entities::INodeDestroyable* unit = info ? info->GetTarget() : nullptr;
            if (!unit) continue;
            AppendStep(std::make_shared<Timelines::StepHUDINodeUnSelect>(unit));
            AppendStep(std::make_shared<Timelines::StepHUDINodeUnAimTarget>(unit));
            AppendStep(std::make_shared<Timelines::StepHUDINodeTextInfoForceHide>(unit));
        }
        AppendStep(std::make_shared<Timelines::StepHUDGridRadiusNodeHide>(radiusNodes));
    }
    ConeAreaDecal::Destroy(coneShape);
    // Null tells ShowUi to create a new decal at the next aim and tells TurnDecal to do nothing
    // until then.
    coneShape = nullptr;
}

void TaskSkillAttackConeAreaTargetsPrepare::Validate()
{
    const auto* tasks = GetSkill() ? GetSkill()->GetBehaviourTask() : nullptr;
    // A cone without a target is refused, as is a skill whose attack cannot be executed. The aim
    // is left untouched, so the player can turn the cone and validate again.
    if (!search || search->GetTargets().empty() || !tasks || !tasks->IsAttackExecutable()) {
        AddStepError();
        return;
    }
    PlaySelectionSound();
    StartBlackboxRoutine(Attack());
}

Brasswick::Engine::Routine TaskSkillAttackConeAreaTargetsPrepare::Attack()
{
    // Read before the first wait: the task manager drops this task once the execution starts.
    Entities::INodeSkillable* owner = GetNodeSkillable();
    Data::ISkill* skill = GetSkill();
    // The execution is built before the first wait, while the search and the aimed point are still
    // reachable through this task. The local pointer then keeps it alive during the run.
    const auto execution = GetTask(skill);
    // A null execution, or one that is not a blackbox task, is skipped; the skill is ended in
    // either case.
    if (const auto task = std::dynamic_pointer_cast<Blackbox::Tasks::ITask>(execution)) co_yield Task::Execute(task);
    co_yield SkillEnd(owner, skill);
}

void TaskSkillAttackConeAreaTargetsPrepare::DoCancel()
{
    RaiseCancelTouch();
}

void TaskSkillAttackConeAreaTargetsPrepare::Activate()
{
    TaskSkillAttackPrepare::Activate();
    BlackboxManager::Deactivate(Blackbox::Tasks::TaskConfig::SUBTASK_TYPE::INTERACT);
    AppendStep(std::make_shared<Blackbox::Steps::StepGameContext>(Cindral::Contexts::GameContextBattleSkillAttackConeAreaTargetsPrepare::Instance(),
                                                                  GameContextIndex::SUB1));
    SubscribeInput(true);
    SubscribeFloorClick(true);
    AppendStep(std::make_shared<Timelines::StepUIBtnTouchValidateShow>());
    AppendStep(std::make_shared<Timelines::StepUITouchMessageShow>(Term(kTermSelectDirection)));
}

void TaskSkillAttackConeAreaTargetsPrepare::Deactivate()
{
    // Undoes Activate: the empty context takes the SUB1 slot back, both subscriptions end, and the
    // button and message are hidden. A step or subscription added to Activate needs its
    // counterpart here.
    TaskSkillAttackPrepare::Deactivate();
    AppendStep(std::make_shared<Blackbox::Steps::StepGameContext>(Brasswick::GameSystems::Contexts::GameContextNone::Instance(),
                                                                  GameContextIndex::SUB1));
    SubscribeInput(false);
    SubscribeFloorClick(false);
    HideUi();
    AppendStep(std::make_shared<Timelines::StepUIBtnTouchValidateHide>());
    AppendStep(std::make_shared<Timelines::StepUITouchMessageHide>());
}

} // namespace Cindral::Dungeon::Attacks::Tasks
