/*
 * Finds the units along a line, shows them while the player aims, and hands them to the line
 * execution with the point where the line stops. GetTargets does the finding: it casts two
 * parallel spheres, keeps the longer line and stores its units and end point. DrawRay calls it and
 * turns the result into display steps, whereas a direct call to GetTargets shows nothing. Validate
 * and Attack run no new cast; they use what the last one stored. Targets and destination therefore
 * have to be updated together, as GetTargets does.
 */
#include "tasks/attacks/TaskSkillAttackLineThroughtTargetsPrepare.h"

#include "blackbox/BlackboxManager.h"
#include "blackbox/ITask.h"
#include "blackbox/StepGameContext.h"
#include "blackbox/TaskConfig.h"
#include "data/ISkill.h"
#include "data/ISkillExtensions.h"
#include "data/SkillBehaviourTarget.h"
#include "data/SkillBehaviourTargetInfo.h"
#include "data/SkillBehaviourTask.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodeSkillable.h"
#include "framework/GameSystems/Contexts/GameContextIndex.h"
#include "framework/GameSystems/Contexts/GameContextNone.h"
#include "framework/Utils/ValueRangeFloat.h"
#include "framework/rendering/Engine3DLayer.h"
#include "framework/rendering/NodeRenderer3D.h"
#include "framework/rendering/NodeRenderer3DCollider.h"
#include "grid/AreaRange.h"
#include "grid/TargetDestroyableInfo.h"
#include "platform/core/Log.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "platform/render/Ray.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "tasks/attacks/TaskSkillAttackLineThroughtTargetsExecute.h"
#include "tasks/unitturn/ITaskNodeSkillableSkillAttack.h"
#include "timelines/StepHUDINodeAimTarget.h"
#include "timelines/StepHUDINodeSelect.h"
#include "timelines/StepHUDINodeTextInfoForceHide.h"
#include "timelines/StepHUDINodeUnAimTarget.h"
#include "timelines/StepHUDINodeUnSelect.h"
#include "timelines/StepUIBtnTouchValidateHide.h"
#include "timelines/StepUIBtnTouchValidateShow.h"
#include "timelines/StepUITouchMessageHide.h"
#include "timelines/StepUITouchMessageShow.h"
#include "ui/contexts/GameContextBattleSkillAttackLineThroughtTargets.h"
#include "ui/input/InputInterpreterGamepadCamera.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <string>

namespace Cindral::Dungeon::Attacks::Tasks {

namespace {

using Blackbox::BlackboxManager;
using Brasswick::GameSystems::Contexts::GameContextIndex;
using DAMAGE_TYPE = Grids::DamageConstant::DAMAGE_TYPE;
using Hits = std::vector<Brasswick::Engine::RaycastHit>;

constexpr const char* kTermSelectDirection = "Touch/Touch_Battle_Select_Direction";
constexpr float kDrawnLineOffset = 0.0f;

// The unit whose collider the hit struck, or null for a wall or a prop.
Entities::INodeDestroyable* UnitOf(const Brasswick::Engine::RaycastHit& hit)
{
    // The struck object is a part of the unit's model. The unit is reached through that part's
    // renderer, whose game object carries it, and a missing link at any step gives null.
    Brasswick::Engine::GameObject* object = hit.Object();
    const auto* part = object ? object->GetComponent<Brasswick::Rendering::NodeRenderer3DCollider>() : nullptr;
    const Brasswick::Rendering::NodeRenderer3D* renderer = part ? part->GetNodeRenderer() : nullptr;
    Brasswick::Engine::GameObject* owner = renderer ? renderer->GetGameObject() : nullptr;
    return owner ? owner->GetComponent<Entities::INodeDestroyable>() : nullptr;
}

bool Blocks(const Brasswick::Engine::RaycastHit& hit, int blockingMask)
{
    const Brasswick::Engine::GameObject* object = hit.Object();
    // Units never block, whatever their layer, which is what lets the line pass through them. A
    // mask of 0 means that nothing blocks. Otherwise the object's layer is tested as a bit: layer
    // 9 gives 512, which a mask of 1536 (512 + 1024) contains, while layer 8 gives 256 and lets
    // the line through.
    return blockingMask != 0 && object && !UnitOf(hit) && (blockingMask & (1 << object->Layer())) != 0;
}

// One cast of the line: its hits nearest first and where it stops.
struct Line {
    // Holds all the hits of the cast, including those behind the obstacle that set the end.
    // Whoever reads them has to stop at the blocking hit.
    Hits hits;
    glm::vec3 end{0.0f};
};

Line Cast(const glm::vec3& from, const glm::vec3& toward, float radius, float reach, int obstacleMask, int blockingMask)
{
    Line line;
    // Gives a line of length zero when the cast is skipped below.
    line.end = from;
    const glm::vec3 direction = toward - from;
    // A line toward its own start has no direction: it touches nothing.
    if (glm::length(direction) <= 1e-6f) return line;
    Brasswick::Engine::Ray ray;
    ray.origin = from;
    // The aimed point sets the direction alone; the length comes from the reach. Aiming at a point
    // 3 away with a reach of 8 still casts 8 far.
    ray.direction = glm::normalize(direction);
    line.hits = Brasswick::Engine::Physics::SphereCastAll(ray, radius, reach, obstacleMask);
    // The search for the first obstacle below and the target order in GetTargets both need the
    // nearest hit first. Hits at equal distance keep the order the cast gave them.
    std::stable_sort(line.hits.begin(), line.hits.end(),
                     [](const Brasswick::Engine::RaycastHit& a, const Brasswick::Engine::RaycastHit& b) { return a.distance < b.distance; });
    // The line runs to its full reach unless an obstacle shortens it. With a reach of 8, a unit at
    // 2, a wall at 5 and a unit at 7, the end moves to the hit point on the wall; the unit at 7
    // stays in the hits.
    line.end = ray.GetPoint(reach);
    for (const auto& hit : line.hits) {
        if (Blocks(hit, blockingMask)) {
            line.end = hit.point;
            break;
        }
    }
    return line;
}

} // namespace

TaskSkillAttackLineThroughtTargetsPrepare::TaskSkillAttackLineThroughtTargetsPrepare() = default;

TaskSkillAttackLineThroughtTargetsPrepare::TaskSkillAttackLineThroughtTargetsPrepare(Entities::INodeSkillable* owner,
                                                                                     Data::ISkill* skill)
    : TaskSkillAttackPrepare(owner, skill)
{
}

TaskSkillAttackLineThroughtTargetsPrepare::~TaskSkillAttackLineThroughtTargetsPrepare() = default;

Brasswick::Engine::Routine TaskSkillAttackLineThroughtTargetsPrepare::Initialize()
{
    Data::ISkill* skill = GetSkill();
    damageType = skill ? Data::ISkillExtensions::GetDamageType(*skill) : DAMAGE_TYPE::NONE;
    targetDamageValue = skill ? Data::ISkillExtensions::GetFirstTargetValue(*skill) : nullptr;
    // Even with no targets stored, this queues the step that removes the owner's aim line.
    HideUi();
    co_return;
}

Brasswick::Engine::Routine TaskSkillAttackLineThroughtTargetsPrepare::Execute()
{
    co_yield TaskINodeSkillableSkillPrepare::Execute();
    Entities::INodeSkillable* owner = GetNodeSkillable();
    if (!owner) co_return;
    const Brasswick::Engine::GameObject* pivot = owner->GetPivot();
    const glm::vec3 forward = pivot ? pivot->GetTransform().TransformDirection(glm::vec3(0.0f, 0.0f, 1.0f)) : glm::vec3(0.0f, 0.0f, 1.0f);
    // The aimed point is raised by the same START_HEIGHT as the line's start, so a level facing
    // gives a level line. With the centre at (0, 1, 0) and forward (0, 0, 1), the line goes from
    // (0, 2, 0) toward (0, 2, 10).
    DrawRay(owner->GetCenterPosition() + forward * FIRST_AIM_DISTANCE + glm::vec3(0.0f, START_HEIGHT, 0.0f));
}

void TaskSkillAttackLineThroughtTargetsPrepare::GetTargets(const glm::vec3& aimedPoint)
{
    // The start and the units to hide serve the display, so they are dropped here for callers that
    // need just the targets and the destination.
    glm::vec3 start(0.0f);
    std::vector<Entities::INodeDestroyable*> unitsToHide;
    GetTargets(aimedPoint, start, unitsToHide);
}

void TaskSkillAttackLineThroughtTargetsPrepare::GetTargets(const glm::vec3& aimedPoint, glm::vec3& start,
                                                           std::vector<Entities::INodeDestroyable*>& unitsToHide)
{
    // The list begins with all the previous targets, and each one found again is taken out below.
    // Going from A and B to B and C leaves A. It has to be filled before the stored targets are
    // cleared.
    unitsToHide.clear();
    for (const auto& info : searchTargetInfos) {
        if (info && info->GetTarget()) unitsToHide.push_back(info->GetTarget());
    }
    searchTargetInfos.clear();
    destination = aimedPoint;
    Entities::INodeSkillable* owner = GetNodeSkillable();
    Data::ISkill* skill = GetSkill();
    // Without an owner the targets are empty, the destination is the aimed point and start is left
    // as the caller set it.
    if (!owner) return;
    start = owner->GetCenterPosition() + glm::vec3(0.0f, START_HEIGHT, 0.0f);
    const auto targeting = skill ? skill->Get<Data::SkillBehaviourTarget>() : nullptr;
    const auto rule = targeting ? targeting->GetDefaultInfo() : nullptr;
    const Grids::AreaRange* area = rule ? rule->GetAreaRange() : nullptr;
    // Without an area the reach is 0, so both lines end where they start.
    const float reach = area ? area->GetRange().Max() : 0.0f;
    // Two masks with different roles: this one decides what the casts can touch at all, so a unit
    // is found just when its collider is on one of these layers. The next one decides which of the
    // touched objects stop the line, from the rule's field of view level; without a rule nothing
    // does.
    const int obstacleMask = Brasswick::Engine::Physics::GetMask({"Obstacle1", "Obstacle2", "Obstacle3", "Obstacle4"});
    const int blockingMask = rule ? Brasswick::Rendering::Engine3DLayer::GetLayersMaskSuperiorOrEqual(rule->GetFovLevel()) : 0;

    // Both ends are lowered by the same amount, so the two lines are parallel, starting 1 and 0.5
    // above the owner's centre.
    const glm::vec3 lower(0.0f, LOWER_LINE, 0.0f);
    Line upperLine = Cast(start, aimedPoint, GetLineWidth(), reach, obstacleMask, blockingMask);
    Line lowerLine = Cast(start - lower, aimedPoint - lower, GetLineWidth(), reach, obstacleMask, blockingMask);
    // The longer line is used; the lower one on a tie.
    const bool upper = glm::distance(start, upperLine.end) > glm::distance(start - lower, lowerLine.end);
    // Each length is measured from that line's own start. If a low wall stops the lower line at 3
    // while the upper one reaches 8, the upper is used and passes over the wall; if an overhang
    // stops the upper at 3, the lower is used. Targets and destination come from the same line and
    // are never mixed.
    const Line& line = upper ? upperLine : lowerLine;
    destination = line.end;

    auto* self = dynamic_cast<Entities::INodeDestroyable*>(owner);
    // A hit that is neither a unit nor blocking falls through both branches, and the walk goes on
    // behind it.
    for (const auto& hit : line.hits) {
        if (Entities::INodeDestroyable* unit = UnitOf(hit)) {
            // A unit can be struck through several colliders. The first hit is the nearest, so it
            // alone makes the target and later ones are skipped. The owner is skipped too, since
            // the casts start just above its own centre.
            const bool listed = std::any_of(searchTargetInfos.begin(), searchTargetInfos.end(),
                                            [unit](const TargetInfoPtr& info) { return info->GetTarget() == unit; });
            if (unit == self || listed) continue;
            auto info = std::make_shared<Grids::TargetDestroyableInfo>(owner, unit);
            // Stored as an offset from the unit's centre, not as a world position: a hit at (4,
            // 1.5, 0) on a unit centred at (4, 1, 0) gives (0, 0.5, 0).
            info->targetRelativePoint = hit.point - unit->GetCenterPosition();
            info->SetResearcher(rule);
            searchTargetInfos.push_back(info);
            unitsToHide.erase(std::remove(unitsToHide.begin(), unitsToHide.end(), unit), unitsToHide.end());
        } else if (Blocks(hit, blockingMask)) {
            // The same test set the line's end in Cast, so the targets stop at the obstacle where
            // the destination lies.
            break;
        }
    }
}

void TaskSkillAttackLineThroughtTargetsPrepare::DrawRay(const glm::vec3& aimedPoint)
{
    glm::vec3 start(0.0f);
    std::vector<Entities::INodeDestroyable*> unitsToHide;
    GetTargets(aimedPoint, start, unitsToHide);
    // Units that left the line are cleared before the current ones are marked. A unit that stays
    // on the line is selected again without being cleared.
    for (Entities::INodeDestroyable* gone : unitsToHide) {
        AppendStep(std::make_shared<Timelines::StepHUDINodeUnSelect>(gone));
        AppendStep(std::make_shared<Timelines::StepHUDINodeTextInfoForceHide>(gone));
    }
    for (const auto& info : searchTargetInfos) {
        // No null check is needed here, because GetTargets stores infos it has just made for a
        // unit it found.
        Entities::INodeDestroyable* unit = info->GetTarget();
        AppendStep(std::make_shared<Timelines::StepHUDINodeSelect>(unit));
        if (targetDamageValue && damageType != DAMAGE_TYPE::NONE) ShowDamagePreview(unit, damageType, targetDamageValue);
    }
    Entities::INodeSkillable* owner = GetNodeSkillable();
    if (owner) {
        // One line is drawn for the whole aim and it is attached to the owner, not to the targets.
        // That is why HideUi removes it through the owner, and why it is drawn even when no unit
        // is touched.
        AppendStep(std::make_shared<Timelines::StepHUDINodeAimTarget>(owner, start, destination, kDrawnLineOffset, std::string()));
    }
}

void TaskSkillAttackLineThroughtTargetsPrepare::OnLeftClickUpAsButton(glm::vec2 screenPosition)
{
    glm::vec3 floor(0.0f);
    // A click that misses the floor keeps the previous line and its targets.
    if (!FloorPoint(screenPosition, floor)) return;
    // The aimed point is 1 above the clicked floor and the start 1 above the owner's centre, so
    // the line tilts by the height difference between that floor and that centre.
    DrawRay(floor + glm::vec3(0.0f, START_HEIGHT, 0.0f));
}

void TaskSkillAttackLineThroughtTargetsPrepare::HideUi()
{
    AppendStep(std::make_shared<Timelines::StepHUDINodeUnAimTarget>(GetNodeSkillable()));
    // The marks are removed but the stored targets stay, so Attack can still read them after the
    // display is hidden.
    for (const auto& info : searchTargetInfos) {
        Entities::INodeDestroyable* unit = info ? info->GetTarget() : nullptr;
        if (!unit) continue;
        AppendStep(std::make_shared<Timelines::StepHUDINodeUnSelect>(unit));
        AppendStep(std::make_shared<Timelines::StepHUDINodeTextInfoForceHide>(unit));
    }
}

void TaskSkillAttackLineThroughtTargetsPrepare::Validate()
{
    const auto* tasks = GetSkill() ? GetSkill()->GetBehaviourTask() : nullptr;
    // A line that touches no unit can be drawn but not fired. After the error the aim keeps its
    // state, and another click can correct it.
    if (searchTargetInfos.empty() || !tasks || !tasks->IsAttackExecutable()) {
        AddStepError();
        return;
    }
    PlaySelectionSound();
    StartBlackboxRoutine(Attack());
}

Brasswick::Engine::Routine TaskSkillAttackLineThroughtTargetsPrepare::Attack()
{
    // Read before the first wait: the task manager drops this task once the execution starts.
    Entities::INodeSkillable* owner = GetNodeSkillable();
    Data::ISkill* skill = GetSkill();
    const auto* tasks = skill ? skill->GetBehaviourTask() : nullptr;
    const auto attack = tasks ? tasks->GetTaskAttackExecute() : nullptr;
    auto* line = dynamic_cast<TaskSkillAttackLineThroughtTargetsExecute*>(attack.get());
    // The cast also gives null when the skill, its behaviour or its template is missing, so this
    // one branch covers those cases as well. Nothing is fired and SkillEnd is not reached.
    if (!line) {
        // The asset pairs the line aim with an attack of another shape: it is never cast blindly.
        Brasswick::Engine::Log::Error("Skill \"" + SkillName(skill) +
                                      "\": its attack template is not a line execution; the line is not fired");
        AddStepError();
        co_return;
    }
    // Targets and destination are handed over before the execution starts. The targets keep their
    // nearest-first order.
    for (const auto& info : searchTargetInfos) line->AddTargetInfo(info);
    line->SetDestination(destination);
    // The shared pointer held by this routine keeps the execution alive while it runs.
    if (const auto task = std::dynamic_pointer_cast<Blackbox::Tasks::ITask>(attack)) co_yield Task::Execute(task);
    co_yield SkillEnd(owner, skill);
}

void TaskSkillAttackLineThroughtTargetsPrepare::DoCancel()
{
    RaiseCancelTouch();
}

void TaskSkillAttackLineThroughtTargetsPrepare::Activate()
{
    TaskSkillAttackPrepare::Activate();
    AppendStep(std::make_shared<Blackbox::Steps::StepGameContext>(Cindral::Contexts::GameContextBattleSkillAttackLineThroughtTargets::Instance(),
                                                                  GameContextIndex::SUB1));
    BlackboxManager::Deactivate(Blackbox::Tasks::TaskConfig::SUBTASK_TYPE::INTERACT);
    SubscribeInput(true);
    SubscribeFloorClick(true);
    AppendStep(std::make_shared<Timelines::StepUIBtnTouchValidateShow>());
    AppendStep(std::make_shared<Timelines::StepUITouchMessageShow>(Term(kTermSelectDirection)));
}

void TaskSkillAttackLineThroughtTargetsPrepare::Deactivate()
{
    // Reverses Activate: the SUB1 context is emptied, the input and floor subscriptions end, and
    // the marks, button and message are hidden. Gamepad camera snapping is also switched on here.
    TaskSkillAttackPrepare::Deactivate();
    AppendStep(std::make_shared<Blackbox::Steps::StepGameContext>(Brasswick::GameSystems::Contexts::GameContextNone::Instance(),
                                                                  GameContextIndex::SUB1));
    UI::InputInterpreterGamepadCamera::SetSnapping(true);
    SubscribeInput(false);
    SubscribeFloorClick(false);
    HideUi();
    AppendStep(std::make_shared<Timelines::StepUIBtnTouchValidateHide>());
    AppendStep(std::make_shared<Timelines::StepUITouchMessageHide>());
}

} // namespace Cindral::Dungeon::Attacks::Tasks
