/*
 * Turns each newly picked cell into a fresh target search and keeps the display in step with it. A
 * pick arrives through OnSelected and goes to RefreshRadius, which computes the look-at point,
 * then to SearchTargets, which replaces the search, and to ShowUi, which marks the result. All of
 * them share hoveredNode, targetPosition and search, and validation reads these as the last pick
 * left them. Initialize has to run before Execute, because without the rule it loads no search is
 * made.
 */
#include "tasks/abilities/TaskSkillNoiseReductorPrepare.h"

#include "blackbox/BlackboxManager.h"
#include "blackbox/TaskConfig.h"
#include "data/ISkill.h"
#include "data/SkillBehaviourTarget.h"
#include "data/SkillBehaviourTargetInfo.h"
#include "entities/ColorConstant.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodeSkillable.h"
#include "framework/Delegates/Delegate.h"
#include "framework/rendering/decals/UnlitConeObject.h"
#include "grid/AreaRangeCone.h"
#include "grid/GridNode.h"
#include "grid/TargetDestroyableInfo.h"
#include "grid/TargetDestroyableSearch.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "tasks/abilities/AbilityInput.h"
#include "tasks/abilities/AbilitySteps.h"
#include "tasks/abilities/TaskSkillNoiseReductorExecute.h"
#include "tasks/attacks/ConeAreaDecal.h"
#include "tasks/attacks/TargetsLeft.h"
#include "tasks/unitturn/TaskINodeSkillableSkillEnd.h"
#include "timelines/StepHUDGridRadiusNodeHide.h"
#include "timelines/StepHUDGridRadiusNodeShow.h"
#include "timelines/StepHUDINodeSelect.h"
#include "timelines/StepHUDINodeTextInfoForceHide.h"
#include "timelines/StepHUDINodeUnSelect.h"
#include "timelines/StepUIBtnTouchValidateHide.h"
#include "timelines/StepUIBtnTouchValidateShow.h"
#include "timelines/StepUITouchMessageHide.h"
#include "timelines/StepUITouchMessageShow.h"
#include "ui/hud/HUDRadiusNode.h"
#include "ui/input/InputInterpreterGridNode.h"
#include "ui/input/InputInterpreterUIBtnTouch.h"

#include <glm/geometric.hpp>


namespace Cindral::Dungeon::Abilities::Tasks {

namespace {
using Attacks::Tasks::ConeAreaDecal;
constexpr const char* kTermSelectArea = "Touch/Touch_Battle_Select_Area";
constexpr const char* kTermScan = "Effects/HUD_Scan";
// Given as the duration of the scan text, which is taken down by an explicit force-hide step when
// its unit leaves the search or the aim ends.
constexpr float kUntilHidden = -1.0f;
} // namespace

TaskSkillNoiseReductorPrepare::TaskSkillNoiseReductorPrepare() = default;

TaskSkillNoiseReductorPrepare::TaskSkillNoiseReductorPrepare(Entities::INodeSkillable* owner, Data::ISkill* skill)
    : TaskINodeSkillableSkillPrepare(owner, skill)
{
}

// The input delegates hold a plain pointer to this task, so they must be gone before it is. After
// a Deactivate the call does nothing, as the subscribed flag is already down.
TaskSkillNoiseReductorPrepare::~TaskSkillNoiseReductorPrepare()
{
    Subscribe(false);
    ConeAreaDecal::Destroy(coneShape);
}

Brasswick::Engine::Routine TaskSkillNoiseReductorPrepare::Initialize()
{
    const Data::ISkill* skill = GetSkill();
    bTarget = skill ? skill->Get<Data::SkillBehaviourTarget>() : nullptr;
    const auto rule = bTarget ? bTarget->GetDefaultInfo() : nullptr;
    // The cast decides once whether a decal is ever drawn. A skill without a rule also gives
    // false, but logs nothing, and SearchTargets then returns early.
    isCone = rule && dynamic_cast<const Grids::AreaRangeCone*>(rule->GetAreaRange());
    if (rule && !isCone) {
        Brasswick::Engine::Log::Error("[TaskSkillNoiseReductorPrepare] " + AbilitySteps::SkillName(skill) +
                                      ": targetInfos[0].areaRange is not a cone; the area is searched as it is, with no cone drawn");
    }
    // On a first run there is no search yet, so no hide step is queued.
    HideUi();
    co_return;
}

Brasswick::Engine::Routine TaskSkillNoiseReductorPrepare::Execute()
{
    co_yield TaskINodeSkillableSkillPrepare::Execute();
    Entities::INodeSkillable* owner = item;
    Grids::GridNode* own = owner ? owner->GetGridNode() : nullptr;
    // On a first run hoveredNode is null, so the owner's cell counts as new and is searched here.
    // With no owner both are null, and the refresh below returns at once.
    if (own != hoveredNode) {
        hoveredNode = own;
        RefreshRadius();
    }
    // Again: the first refresh made the cone at the owner, this one puts it on the cell.
    RefreshRadius();
}

// The point lies as far beyond the cell as the cell lies from the owner's centre, measured on the
// ground. With the centre at (2, 1, 2) and the cell at (5, 0, 6), away is (3, 0, 4) and the result
// (8, 0, 10). Without an owner the cell's own position is returned, which gives no direction.
glm::vec3 TaskSkillNoiseReductorPrepare::LookAtFrom(const Grids::GridNode& cell) const
{
    const glm::vec3 at = cell.Position();
    Entities::INodeSkillable* owner = item;
    if (!owner) return at;
    const glm::vec3 centre = owner->GetCenterPosition();
    glm::vec3 away = at - centre;
    away.y = 0.0f;
    // The squared length is compared, so 1e-6 means a distance of 0.001. Any closer and the offset
    // is too short to give a reliable direction.
    if (glm::dot(away, away) > 1e-6f) return at + away;
    // On the owner's own cell: the way it faces.
    const Brasswick::Engine::GameObject* pivot = owner->GetPivot();
    glm::vec3 forward = pivot ? pivot->GetTransform().TransformDirection(glm::vec3(0.0f, 0.0f, 1.0f)) : glm::vec3(0.0f, 0.0f, 1.0f);
    forward.y = 0.0f;
    // A pivot facing straight up or down has no ground part left, and normalising a zero vector
    // would give no usable numbers; the world's z axis stands in.
    if (glm::dot(forward, forward) < 1e-6f) forward = glm::vec3(0.0f, 0.0f, 1.0f);
    return centre + glm::normalize(forward);
}

void TaskSkillNoiseReductorPrepare::RefreshRadius()
{
    // With no cell the last search, its marks and the cone stay as they are.
    if (!hoveredNode) return;
    // Must come before SearchTargets, which hands this point to the new search.
    targetPosition = LookAtFrom(*hoveredNode);
    if (coneShape) {
        coneShape->GetGameObject()->GetTransform().SetPosition(hoveredNode->Position());
        // Set from the look-at each time, so the same cell never turns it further.
        ConeAreaDecal::Turn(*coneShape, targetPosition);
    }
    SearchTargets();
}

void TaskSkillNoiseReductorPrepare::SearchTargets()
{
    Entities::INodeSkillable* owner = item;
    const auto rule = bTarget ? bTarget->GetDefaultInfo() : nullptr;
    if (!owner || !rule) return;
    // Keeps the old search alive past its replacement, so that its units can still be compared
    // with the new ones. It is null the first time.
    const SearchPtr before = search;
    search = std::make_shared<Grids::TargetDestroyableSearch>(owner, rule);
    search->SetOrigin(hoveredNode);
    search->SetLookAt(targetPosition);
    search->SearchTarget(true);
    radiusNodes = search->GetNodes();
    // An owner may cover several cells, and each is taken out. radiusNodes is this task's own set,
    // so the search keeps its full area.
    for (Grids::GridNode* cell : owner->GetGridNodes()) radiusNodes.erase(cell);
    // Only units that dropped out are unmarked here. If the old search held A and B and the new
    // one holds B and C, A loses its mark, while ShowUi marks B and C.
    for (Entities::INodeDestroyable* gone : Attacks::Tasks::TargetsLeft::Between(before.get(), *search)) {
        AppendStep(std::make_shared<Timelines::StepHUDINodeUnSelect>(gone));
        AppendStep(std::make_shared<Timelines::StepHUDINodeTextInfoForceHide>(gone));
    }
    ShowUi();
}

// Needs a search to exist; SearchTargets is the only caller and has just made one.
void TaskSkillNoiseReductorPrepare::ShowUi()
{
    for (const auto& info : search->GetTargets()) {
        Entities::INodeDestroyable* unit = info ? info->GetTarget() : nullptr;
        if (!unit) continue;
        AppendStep(std::make_shared<Timelines::StepHUDINodeSelect>(unit));
        AppendStep(AbilitySteps::WhiteText(unit, kUntilHidden, AbilitySteps::Term(kTermScan)));
    }
    AppendStep(std::make_shared<Timelines::StepHUDGridRadiusNodeShow>(
        radiusNodes, [](UI::HUDRadiusNode& cell) { cell.SetColor(Entities::ColorConstant::gridNodeAllyColor); }));
    // One decal serves every cell picked until HideUi drops it; later refreshes only move and turn
    // it.
    if (coneShape || !isCone) return;
    coneShape = ConeAreaDecal::Create();
    if (!coneShape) return;
    Brasswick::Engine::GameObject* object = coneShape->GetGameObject();
    Entities::INodeSkillable* owner = item;
    // A provisional place: the decal is not turned here either, and it reaches the picked cell
    // with the next RefreshRadius.
    object->GetTransform().SetPosition(owner ? owner->GetCenterPosition() : glm::vec3(0.0f));
    object->SetActive(true);
    coneShape->SetColor(Entities::ColorConstant::gridNodeAllyColor);
    const auto rule = bTarget ? bTarget->GetDefaultInfo() : nullptr;
    ConeAreaDecal::Size(*coneShape, rule ? rule->GetAreaRange() : nullptr);
}

void TaskSkillNoiseReductorPrepare::HideTargets()
{
    if (!search) return;
    for (const auto& info : search->GetTargets()) {
        Entities::INodeDestroyable* unit = info ? info->GetTarget() : nullptr;
        if (!unit) continue;
        AppendStep(std::make_shared<Timelines::StepHUDINodeUnSelect>(unit));
        AppendStep(std::make_shared<Timelines::StepHUDINodeTextInfoForceHide>(unit));
    }
}

// The search itself is kept, so Found can still be true after the display is gone.
void TaskSkillNoiseReductorPrepare::HideUi()
{
    HideTargets();
    if (search) AppendStep(std::make_shared<Timelines::StepHUDGridRadiusNodeHide>(radiusNodes));
    ConeAreaDecal::Destroy(coneShape);
    // Cleared so that the destructor does not destroy the same decal again and a later ShowUi can
    // make a new one.
    coneShape = nullptr;
}

bool TaskSkillNoiseReductorPrepare::Found() const
{
    return search && !search->GetTargets().empty();
}

void TaskSkillNoiseReductorPrepare::OnSelected(Grids::GridNode* cell)
{
    if (!cell) {
        // The area shown last stays, but Validate now refuses, and picking the same cell again
        // counts as new and searches afresh.
        hoveredNode = nullptr;
        AppendStep(std::make_shared<Timelines::StepUIBtnTouchValidateHide>());
        return;
    }
    if (cell != hoveredNode) {
        hoveredNode = cell;
        RefreshRadius();
    }
    // Decided even when the cell has not changed: Execute has already searched the owner's cell
    // without showing the button, so picking that cell first only brings the button up.
    if (Found()) {
        AppendStep(std::make_shared<Timelines::StepUIBtnTouchValidateShow>());
    } else {
        AppendStep(std::make_shared<Timelines::StepUIBtnTouchValidateHide>());
    }
}

void TaskSkillNoiseReductorPrepare::Validate()
{
    // Both tests are needed, since the search outlives its cell: after an empty pick Found may
    // still be true. They also guarantee Use a search to read.
    if (!hoveredNode || !Found()) {
        AppendStep(std::make_shared<Timelines::StepUIBtnTouchValidateHide>());
        return;
    }
    StartBlackboxRoutine(Use());
}

// Everything is taken before the first wait: once the execution starts, the task manager drops
// this aim and the routine goes on without it.
Brasswick::Engine::Routine TaskSkillNoiseReductorPrepare::Use()
{
    Entities::INodeSkillable* owner = item;
    Data::ISkill* skill = GetSkill();
    AbilitySteps::PlayUseSound(skill);
    auto execution = std::make_shared<TaskSkillNoiseReductorExecute>(owner, skill, search->GetTargets(), hoveredNode);
    co_yield Task::Execute(execution);
    auto end = std::make_shared<UnitTurn::Tasks::TaskINodeSkillableSkillEnd>(owner, skill);
    co_yield Task::Execute(end);
}

void TaskSkillNoiseReductorPrepare::DoCancel()
{
    HideTargets();
    // Blocks validation until another cell is picked. The lit cells and the cone are left to
    // HideUi.
    hoveredNode = nullptr;
    AppendStep(std::make_shared<Timelines::StepUIBtnTouchValidateHide>());
}

void TaskSkillNoiseReductorPrepare::Activate()
{
    TaskINodeSkillableSkillPrepare::Activate();
    Blackbox::BlackboxManager::Deactivate(Blackbox::Tasks::TaskConfig::SUBTASK_TYPE::INTERACT);
    Subscribe(true);
    AppendStep(std::make_shared<Timelines::StepUITouchMessageShow>(AbilitySteps::Term(kTermSelectArea)));
}

void TaskSkillNoiseReductorPrepare::Deactivate()
{
    TaskINodeSkillableSkillPrepare::Deactivate();
    Subscribe(false);
    HideUi();
    AppendStep(std::make_shared<Timelines::StepUIBtnTouchValidateHide>());
    AppendStep(std::make_shared<Timelines::StepUITouchMessageHide>());
}

void TaskSkillNoiseReductorPrepare::Subscribe(bool add)
{
    // Makes repeated calls harmless, so a handler is neither added twice nor removed twice.
    if (add == subscribed) return;
    subscribed = add;
    auto* cells = AbilityInput::SkillInterpreter<UI::InputInterpreterGridNode>();
    auto* buttons = AbilityInput::SkillInterpreter<UI::InputInterpreterUIBtnTouch>();
    // Built the same way for adding and removing, so that both name the same object and method.
    const Brasswick::Delegates::Delegate<Grids::GridNode*> selected{this, &TaskSkillNoiseReductorPrepare::OnSelected};
    const Brasswick::Delegates::Delegate<> validate{this, &TaskSkillNoiseReductorPrepare::Validate};
    if (cells) cells->OnSelected.Wire(add, selected);
    if (buttons) buttons->OnValidate.Wire(add, validate);
}

} // namespace Cindral::Dungeon::Abilities::Tasks
