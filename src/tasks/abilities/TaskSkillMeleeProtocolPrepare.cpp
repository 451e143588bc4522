/*
 * Turns a pointed position into one of the grid's directions and previews a charge along it. The
 * unit's facing and later clicks all go through AimAt, which finds the path and destination and
 * has ShowHud draw them and collect the enemies in front. Validate then starts Use, which hands
 * the destination and that enemy list to the execution and ends the skill afterwards. Activate and
 * Deactivate bracket the input subscriptions, the game context and the HUD.
 */
#include "tasks/abilities/TaskSkillMeleeProtocolPrepare.h"

#include "blackbox/BlackboxManager.h"
#include "blackbox/StepFmodEventPlayOneShot.h"
#include "blackbox/StepGameContext.h"
#include "entities/ColorConstant.h"
#include "entities/INodeControllable.h"
#include "entities/INodeMovable.h"
#include "entities/INodeSkillable.h"
#include "entities/Node.h"
#include "framework/Delegates/Delegate.h"
#include "framework/GameSystems/Contexts/GameContextIndex.h"
#include "framework/GameSystems/Contexts/GameContextNone.h"
#include "framework/camera/CameraContainer.h"
#include "framework/input/InputEnum.h"
#include "framework/input/InputProvider.h"
#include "grid/GridManager.h"
#include "grid/GridNode.h"
#include "grid/GridRoom.h"
#include "grid/IGridConfig.h"
#include "grid/IGridNodeDirection.h"
#include "helpers/NodeName.h"
#include "helpers/SearchINodeControllableFactory.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "tasks/abilities/AbilityInput.h"
#include "tasks/abilities/AbilitySteps.h"
#include "tasks/abilities/TaskSkillMeleeProtocolExecute.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/unitturn/TaskINodePushBack.h"
#include "tasks/unitturn/TaskINodeSkillableSkillEnd.h"
#include "timelines/StepHUDCursorHide.h"
#include "timelines/StepHUDCursorShow.h"
#include "timelines/StepHUDINodeSelect.h"
#include "timelines/StepHUDINodeTextInfoForceHide.h"
#include "timelines/StepHUDINodeUnSelect.h"
#include "timelines/StepHUDLineDraw.h"
#include "timelines/StepHUDLineHide.h"
#include "timelines/StepUIBtnTouchValidateHide.h"
#include "timelines/StepUIBtnTouchValidateShow.h"
#include "timelines/StepUITouchMessageHide.h"
#include "timelines/StepUITouchMessageShow.h"
#include "ui/HUDLibrary.h"
#include "ui/contexts/GameContextBattleSkillMeleeProtocolPrepare.h"
#include "ui/input/InputInterpreterMouse.h"
#include "ui/input/InputInterpreterUIBtnTouch.h"
#include "vfx/VFX.h"
#include "vfx/VFXManager.h"

#include <algorithm>

namespace Cindral::Dungeon::Abilities::Tasks {

namespace {
using Brasswick::GameSystems::Contexts::GameContextIndex;
// The run is limited only by the grid: the largest 32-bit integer as a push value.
constexpr float kUnbounded = 2147483648.0f;
constexpr float kArrowRaise = 0.4f;
constexpr float kPathWidth = 4.0f;
// Passed as a duration to give the text no timed end; HideHud queues the step that removes it.
constexpr float kUntilHidden = -1.0f;
constexpr const char* kTermImmobilize = "Effects/HUD_Immobilize";
constexpr const char* kTermTouch = "Touch/Touch_Battle_Select_Direction";
constexpr const char* kFrontSound = "event:/UI/UI_FIGHT/M_UI_fight_Vessant_MinimumDamage";

std::string PathMaterial()
{
    const auto* library = Brasswick::Libraries::HUDLibrary::Instance();
    return library ? library->matPathLine : std::string();
}
} // namespace

// Both constructors create the list at once, because ShowHud and HideHud use it without a null
// check.
TaskSkillMeleeProtocolPrepare::TaskSkillMeleeProtocolPrepare() : enemies(std::make_shared<Enemies>()) {}

TaskSkillMeleeProtocolPrepare::TaskSkillMeleeProtocolPrepare(Entities::INodeSkillable* owner, Data::ISkill* skill)
    : TaskINodeSkillableSkillPrepare(owner, skill), enemies(std::make_shared<Enemies>())
{
}

// Covers an aim destroyed while still active, whose delegates would otherwise point at a dead
// object. After a Deactivate both calls do nothing.
TaskSkillMeleeProtocolPrepare::~TaskSkillMeleeProtocolPrepare()
{
    Subscribe(false);
    DestroyVfxArrow();
}

Entities::INodeMovable* TaskSkillMeleeProtocolPrepare::NodeMovable()
{
    // Only a successful cast is kept; while the result is null, the next call tries again.
    if (!nodeMovable) nodeMovable = dynamic_cast<Entities::INodeMovable*>(item);
    return nodeMovable;
}

Brasswick::Engine::Routine TaskSkillMeleeProtocolPrepare::Execute()
{
    co_yield TaskINodeSkillableSkillPrepare::Execute();
    // The charge is first shown the way the unit faces.
    if (!item) co_return;
    // The pivot's local Z axis is taken as the facing, with world Z when there is no pivot. A unit
    // centred at (4, 1, 4) and facing along X aims at (5, 1, 4).
    const Brasswick::Engine::GameObject* pivot = item->GetPivot();
    const glm::vec3 forward = pivot ? pivot->GetTransform().TransformDirection(glm::vec3(0.0f, 0.0f, 1.0f)) : glm::vec3(0.0f, 0.0f, 1.0f);
    AimAt(item->GetCenterPosition() + forward);
}

void TaskSkillMeleeProtocolPrepare::Activate()
{
    TaskINodeSkillableSkillPrepare::Activate();
    // Takes the SUB1 context slot; Deactivate puts the empty context back into the same slot.
    AppendStep(std::make_shared<Blackbox::Steps::StepGameContext>(Cindral::Contexts::GameContextBattleSkillMeleeProtocolPrepare::Instance(),
                                                                  GameContextIndex::SUB1));
    Subscribe(true);
    AppendStep(std::make_shared<Timelines::StepUIBtnTouchValidateShow>());
    AppendStep(std::make_shared<Timelines::StepUITouchMessageShow>(AbilitySteps::Term(kTermTouch)));
}

void TaskSkillMeleeProtocolPrepare::Deactivate()
{
    TaskINodeSkillableSkillPrepare::Deactivate();
    AppendStep(std::make_shared<Blackbox::Steps::StepGameContext>(Brasswick::GameSystems::Contexts::GameContextNone::Instance(),
                                                                  GameContextIndex::SUB1));
    // Input is cut before the state is reset, so no click can aim again halfway through.
    Subscribe(false);
    // The enemy list is left alone on purpose: Use shares the same vector with the running charge,
    // and clearing it here would leave the charge nobody to strike.
    path.reset();
    destination = nullptr;
    // Forgetting the direction makes the next activation draw again even when the unit still faces
    // the same way.
    lastDirection = nullptr;
    HideHud();
    DestroyVfxArrow();
    AppendStep(std::make_shared<Timelines::StepUIBtnTouchValidateHide>());
    AppendStep(std::make_shared<Timelines::StepUITouchMessageHide>());
}

void TaskSkillMeleeProtocolPrepare::DoCancel()
{
    // Cancelling is raised as a raw input action, so it takes the same route as a cancel from the
    // touch controls.
    Brasswick::Input::InputProvider::TriggerInputAction(Brasswick::Input::InputEnum::RAW::CANCEL_TOUCH, true);
}

void TaskSkillMeleeProtocolPrepare::OnLeftClickUpAsButton(glm::vec2 screenPosition)
{
    // A click only aims; the charge starts from the separate validate button.
    OnCursorMoving(screenPosition);
}

void TaskSkillMeleeProtocolPrepare::OnCursorMoving(glm::vec2 screenPosition)
{
    Brasswick::Camera::CameraContainer* camera = Battle::BattleManager::ContainerCamera();
    if (!camera || !item) return;
    glm::vec3 point = camera->ScreenToWorldPointFloor(screenPosition, true);
    // Levelled with the unit's centre, so that the height of the floor under the cursor has no
    // part in the direction.
    point.y = item->GetCenterPosition().y;
    AimAt(point);
}

// Snaps the point to a grid direction and rebuilds the path, the destination and the display for
// it. Without a grid, a movable unit or an owner nothing changes.
void TaskSkillMeleeProtocolPrepare::AimAt(glm::vec3 point)
{
    Entities::INodeMovable* movable = NodeMovable();
    Grids::GridManager* manager = Battle::BattleManager::gridManager;
    const Grids::Grid* grid = manager && movable ? manager->GetGrid(movable->GetGrid()) : nullptr;
    if (!grid || !item) return;
    const Grids::IGridNodeDirection& direction = grid->GetConfig().GetDirection(item->GetCenterPosition(), point);
    // Directions are compared by address and the pointer is kept, which relies on the grid config
    // handing out the same long-lived object for a direction. Cursor moves within one direction
    // therefore redraw nothing.
    if (&direction == lastDirection) return;
    path = UnitTurn::Tasks::TaskINodePushBack::GetPath(item, direction, kUnbounded);
    destination = GetDestination();
    // A direction the unit cannot leave its cell in keeps the display, not the validation.
    if (!path) return;
    lastDirection = &direction;
    ShowHud();
}

Grids::GridNode* TaskSkillMeleeProtocolPrepare::GetDestination() const
{
    // The run ends on the path's last cell: cells A, B and C give C. No path, or an empty one,
    // gives null, which is what blocks validation.
    return path && !path->empty() ? path->back() : nullptr;
}

void TaskSkillMeleeProtocolPrepare::Validate()
{
    if (!destination) return;
    StartBlackboxRoutine(Use());
}

// Everything is taken before the first wait: once the charge starts, the task manager drops
// this aim and the routine goes on without it.
Brasswick::Engine::Routine TaskSkillMeleeProtocolPrepare::Use()
{
    Entities::INodeSkillable* owner = item;
    Data::ISkill* skill = GetSkill();
    auto charge = std::make_shared<TaskSkillMeleeProtocolExecute>(owner, skill, destination, enemies);
    co_yield Blackbox::BlackboxManager::Execute(charge);
    // The charge's own Execute runs no skill end, so it follows here, using the locals instead of
    // members of an aim that may be gone.
    co_yield Blackbox::BlackboxManager::Execute(std::make_shared<UnitTurn::Tasks::TaskINodeSkillableSkillEnd>(owner, skill));
}

Effects::VFX* TaskSkillMeleeProtocolPrepare::GetVfxArrow()
{
    // Created on first need and reused for later directions. It starts inactive so that it is not
    // seen before ShowHud has placed it. Without a library or a template path the result is null
    // and the preview goes on without an arrow.
    if (!vfxArrow) {
        const auto* library = Brasswick::Libraries::VFXLibrary::Instance();
        const std::string templatePath = library ? library->arrowDirection : std::string();
        Effects::VFX* arrow = templatePath.empty() ? nullptr : Effects::VFXManager::Get<Effects::VFX>(templatePath);
        if (arrow) arrow->GetGameObject()->SetActive(false);
        vfxArrow = arrow;
    }
    return vfxArrow.Get();
}

void TaskSkillMeleeProtocolPrepare::DestroyVfxArrow()
{
    if (Effects::VFX* arrow = vfxArrow.Get()) Brasswick::Engine::GameObject::Destroy(arrow->GetGameObject());
    // With the handle cleared, a second call does nothing and the next activation creates a new
    // arrow.
    vfxArrow = nullptr;
}

void TaskSkillMeleeProtocolPrepare::ShowHud()
{
    // Must come before the list is cleared below, since HideHud walks it to take the marks off the
    // enemies shown so far.
    HideHud();
    if (Effects::VFX* arrow = GetVfxArrow(); arrow && lastDirection) {
        Brasswick::Engine::Transform& transform = arrow->GetGameObject()->GetTransform();
        transform.SetPosition(item->GetCenterPosition() + glm::vec3(0.0f, kArrowRaise, 0.0f));
        // The grid's angle enters the Y rotation with its sign turned: a direction at 90 sets the
        // arrow to -90.
        transform.SetEulerAngles(glm::vec3(0.0f, -lastDirection->GetAngle(), 0.0f));
        arrow->GetGameObject()->SetActive(true);
    }
    ShowPath();

    enemies->clear();
    if (!destination || !lastDirection) return;
    // The cells the whole unit would cover when standing at the destination, not just the
    // destination itself.
    const std::vector<Grids::GridNode*> footprint = item->GetGridNodes(destination);
    for (Grids::GridNode* cell : footprint) {
        Grids::GridNode* front = cell ? cell->GetRawNode(*lastDirection) : nullptr;
        // Keeps only the leading edge. For a unit of two by two cells heading along X, the
        // neighbours of the rear cells lie inside the footprint and are skipped, leaving the two
        // cells ahead.
        if (!front || std::find(footprint.begin(), footprint.end(), front) != footprint.end()) continue;
        Entities::INodeControllable* enemy = Config::SearchINodeControllableFactory::GetEnemyOnGridNode(front, item->GetPlayer());
        // A wide enemy covering several front cells is listed at its first one only.
        if (!enemy || std::find(enemies->begin(), enemies->end(), enemy) != enemies->end()) continue;
        // The order found here is the order in which the charge strikes and hands out its lanes.
        enemies->push_back(enemy);
        AppendStep(std::make_shared<Timelines::StepHUDINodeSelect>(enemy));
        AppendStep(AbilitySteps::WhiteText(enemy, kUntilHidden, AbilitySteps::Term(kTermImmobilize, {1})));
        AppendStep(std::make_shared<Blackbox::Steps::StepFmodEventPlayOneShot>(kFrontSound));
    }
}

void TaskSkillMeleeProtocolPrepare::HideHud()
{
    // Reads the handle directly instead of calling GetVfxArrow, so that hiding never creates an
    // arrow.
    if (Effects::VFX* arrow = vfxArrow.Get()) arrow->GetGameObject()->SetActive(false);
    AppendStep(std::make_shared<Timelines::StepHUDLineHide>(Config::NodeName::Of(item)));
    AppendStep(std::make_shared<Timelines::StepHUDCursorHide>());
    // Only takes the marks off; the list keeps its entries, because a charge under way may be
    // sharing it.
    for (Entities::INodeControllable* enemy : *enemies) {
        AppendStep(std::make_shared<Timelines::StepHUDINodeUnSelect>(enemy));
        AppendStep(std::make_shared<Timelines::StepHUDINodeTextInfoForceHide>(enemy));
    }
}

void TaskSkillMeleeProtocolPrepare::ShowPath()
{
    if (!path || !destination || !item) return;
    Entities::Node* node = item->Get();
    const glm::vec3 offset = node ? node->GetCenterOffset() : glm::vec3(0.0f);
    const Brasswick::Engine::Color color = Entities::ColorConstant::defaultWorldColor;
    const std::vector<Grids::GridNode*>& cells = *path;
    // The cursor's look-at point lies one step past the destination. With the last two cells at x
    // 2 and 3 it is at x 4; a path of one cell takes the step from the unit's own cell instead.
    glm::vec3 lookAt = destination->Position() + offset;
    if (cells.size() > 1) {
        lookAt += cells[cells.size() - 1]->Position() - cells[cells.size() - 2]->Position();
    } else if (Grids::GridNode* own = item->GetGridNode()) {
        lookAt += destination->Position() - own->Position();
    }
    AppendStep(std::make_shared<Timelines::StepHUDCursorShow>(item->GetNodeRenderer(), lookAt, true, false, destination->Position(),
                                                              offset, static_cast<float>(item->GetSize()), color));
    // The line is keyed by the unit's name, the same key HideHud uses to remove it.
    const std::string id = Config::NodeName::Of(item);
    // One cell makes no line, so a line left under this key is hidden instead.
    if (cells.size() > 1) {
        std::vector<glm::vec3> points;
        for (Grids::GridNode* cell : cells) points.push_back(cell->Position());
        AppendStep(std::make_shared<Timelines::StepHUDLineDraw>(id, std::move(points), color, kPathWidth, offset, PathMaterial(), item));
    } else {
        AppendStep(std::make_shared<Timelines::StepHUDLineHide>(id));
    }
}

void TaskSkillMeleeProtocolPrepare::Subscribe(bool add)
{
    // Keeps the calls paired: a second add would register the handlers twice, and the destructor
    // can unsubscribe again without effect.
    if (add == subscribed) return;
    subscribed = add;
    auto* mouse = AbilityInput::SkillInterpreter<UI::InputInterpreterMouse>();
    auto* buttons = AbilityInput::SkillInterpreter<UI::InputInterpreterUIBtnTouch>();
    // The delegates are built anew on each call, so removal relies on a match by object and
    // method.
    const Brasswick::Delegates::Delegate<glm::vec2> clicked{this, &TaskSkillMeleeProtocolPrepare::OnLeftClickUpAsButton};
    const Brasswick::Delegates::Delegate<> validate{this, &TaskSkillMeleeProtocolPrepare::Validate};
    if (add) {
        if (mouse) mouse->OnLeftClickUpAsButton.Add(clicked);
        if (buttons) buttons->OnValidate.Add(validate);
    } else {
        if (mouse) mouse->OnLeftClickUpAsButton.Remove(clicked);
        if (buttons) buttons->OnValidate.Remove(validate);
    }
}

} // namespace Cindral::Dungeon::Abilities::Tasks
