/*
 * Lets the player aim the drone at a cell or node, previews the flight and the range at its end,
 * and starts the flight on validation. Initialize floods the reachable cells from the drone; a
 * hover then traces a path through that flood and stores it in path, with its end in hoveredNode.
 * Validate passes hoveredNode to OnSelected, which checks it against path before StartMove hands
 * path and lastNodeHovered to the execution. While lastNodeHovered is set, cell hovers are
 * ignored. Activate and Deactivate frame the subscriptions, and the closed-cell markers last from
 * Initialize to Deactivate.
 */
#include "tasks/attacks/TaskSkillOrbdroneMoveOrTargetPrepare.h"

#include "blackbox/BlackboxManager.h"
#include "timelines/StepInputInterpreterTriggerOnHovered.h"
#include "entities/ColorConstant.h"
#include "entities/INodeControllable.h"
#include "entities/INodeHacker.h"
#include "entities/INodeInteractive.h"
#include "entities/INodeMovable.h"
#include "entities/Node.h"
#include "entities/NodeBarrier.h"
#include "entities/NodeBarrierData.h"
#include "entities/NodeBarrierWall.h"
#include "entities/NodeBarrierWallData.h"
#include "entities/NodeOrbdrone.h"
#include "framework/Delegates/Delegate.h"
#include "framework/Libraries/ShapeLibrary.h"
#include "framework/Libraries/VFXLibrary.h"
#include "framework/sound/FmodExtensions.h"
#include "grid/Grid.h"
#include "grid/GridManager.h"
#include "grid/GridNode.h"
#include "grid/GridPath.h"
#include "grid/TargetDestroyableSearch.h"
#include "helpers/NodeName.h"
#include "helpers/SearchNodeBarrierFactory.h"
#include "helpers/SearchNodeBarrierWallFactory.h"
#include "helpers/SearchNodeOrbdroneFactory.h"
#include "platform/pathfinding/FloodPath.h"
#include "platform/scene/GameObject.h"
#include "tasks/abilities/AbilityInput.h"
#include "tasks/abilities/AbilityReach.h"
#include "tasks/attacks/TaskSkillOrbdroneMoveOrTargetExecute.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/mission/SoundLibrary.h"
#include "timelines/StepHUDCursorHide.h"
#include "timelines/StepHUDGridRadiusNodeHide.h"
#include "timelines/StepHUDINodeHover.h"
#include "timelines/StepHUDINodeUnHover.h"
#include "timelines/StepHUDLineHide.h"
#include "timelines/StepHUDObjectHide.h"
#include "timelines/StepHUDObjectShow.h"
#include "timelines/StepHUDShapeHide.h"
#include "timelines/StepHUDTacticalPointCostHide.h"
#include "timelines/StepHUDTileGlitchesStop.h"
#include "timelines/StepUIBtnTouchValidateHide.h"
#include "timelines/StepUIBtnTouchValidateShow.h"
#include "timelines/StepUIMouseInfoHide.h"
#include "timelines/StepVFXPlay.h"
#include "ui/input/InputContextControlSkill.h"
#include "ui/input/InputInterpreterGridNode.h"
#include "ui/input/InputInterpreterINodeControllable.h"
#include "ui/input/InputInterpreterINodeInteractive.h"
#include "ui/input/InputInterpreterUIBtnTouch.h"
#include "vfx/VFX.h"

#include <functional>
#include <string>

namespace Cindral::Dungeon::Attacks::Tasks {

namespace {

using GRID = Grids::GridManager::GRID;
using Abilities::Tasks::AbilityInput;

// The id under which ShowPreviewLumivellRange shows the range object and HideHUD hides it; both
// must use the same one.
constexpr const char* kRangeId = "LumivellRadius";
constexpr const char* kMoveSound = "event:/UI/M_UI_Move";

// Looks the point up in the 1x1 grid; null when there is no grid manager or no such grid.
Grids::GridNode* WalkingCell(const glm::vec3& point)
{
    Grids::GridManager* manager = Battle::BattleManager::gridManager;
    Grids::Grid* grid = manager ? manager->GetGrid(GRID::Grid_1x1) : nullptr;
    return grid ? grid->GetNode(point) : nullptr;
}

// Every cell the barriers close, then every cell the barrier walls close.
std::vector<Grids::GridNode*> ClosedCells()
{
    // Duplicates are kept: a cell closed by two barriers appears twice and gets two markers.
    std::vector<Grids::GridNode*> closed;
    for (Entities::NodeBarrier* barrier : Config::SearchNodeBarrierFactory::GetAll()) {
        const auto record = barrier ? barrier->GetNodeBarrierData() : nullptr;
        if (record) for (Grids::GridNode* cell : record->GetUnwalkableNodes()) closed.push_back(cell);
    }
    for (Entities::NodeBarrierWall* wall : Config::SearchNodeBarrierWallFactory::GetAll()) {
        const auto record = wall ? wall->GetNodeBarrierWallData() : nullptr;
        if (record) for (Grids::GridNode* cell : record->GetUnwalkableNodes()) closed.push_back(cell);
    }
    // Initialize calls Position() on the cells without a test, so the nulls have to go here.
    std::erase(closed, nullptr);
    return closed;
}

} // namespace

TaskSkillOrbdroneMoveOrTargetPrepare::TaskSkillOrbdroneMoveOrTargetPrepare() = default;

TaskSkillOrbdroneMoveOrTargetPrepare::TaskSkillOrbdroneMoveOrTargetPrepare(Entities::INodeSkillable* owner, Data::ISkill* skill)
    : TaskSkillOrbdronePrepare(owner, skill)
{
}

// The delegates hold this object's address, so one left subscribed would call into a destroyed
// task. After a Deactivate both calls find nothing left to do.
TaskSkillOrbdroneMoveOrTargetPrepare::~TaskSkillOrbdroneMoveOrTargetPrepare()
{
    Subscribe(false);
    DestroyForbiddenGridNodes();
}

Brasswick::Engine::Routine TaskSkillOrbdroneMoveOrTargetPrepare::Execute()
{
    // Names TaskINodeSkillableSkillPrepare directly, so an Execute in the nearer base,
    // TaskSkillOrbdronePrepare, is not run from here.
    co_yield TaskINodeSkillableSkillPrepare::Execute();
}

Brasswick::Engine::Routine TaskSkillOrbdroneMoveOrTargetPrepare::Initialize()
{
    co_yield Refresh();
    // Drops the path of an earlier aim; OnSelected refuses to fly until a new hover has traced
    // one.
    path.reset();
    nodeMovable = nodeOrbdrone;
    // The flood is made once per aim from the drone's place, so a hover costs no more than a trace
    // through it.
    fpath = Flood(nodeMovable);

    // The markers of an earlier aim are gone before the new ones are made.
    DestroyForbiddenGridNodes();
    const Brasswick::Libraries::VFXLibrary* library = Brasswick::Libraries::VFXLibrary::Instance();
    const std::string effect = library ? library->forbiddenGridNode : std::string();
    // Without an effect name no markers are made, and aiming works as usual.
    if (!effect.empty()) {
        for (Grids::GridNode* cell : ClosedCells()) {
            // The step is built on the spot rather than appended, because the effect it creates is
            // needed at once.
            Blackbox::Steps::StepVFXPlay<Effects::VFX> made(effect, cell->Position(), cell->Position());
            Effects::VFX* marker = made.GetVfx();
            if (!marker) continue;
            // Markers are born inactive, so that ShowForbiddenGridNodes turns them on together at
            // the end.
            marker->GetGameObject()->SetActive(false);
            forbiddenGridNodes.emplace_back(marker);
        }
    }

    using Blackbox::Steps::StepInputInterpreterTriggerOnHovered;
    // Queued after the flood has been made, since a hover traces through fpath.
    AppendStep(std::make_shared<StepInputInterpreterTriggerOnHovered<UI::InputContextControlSkill, UI::InputInterpreterGridNode>>());
    AppendStep(std::make_shared<StepInputInterpreterTriggerOnHovered<UI::InputContextControlSkill, UI::InputInterpreterINodeControllable>>());
    ShowForbiddenGridNodes();
}

void TaskSkillOrbdroneMoveOrTargetPrepare::Subscribe(bool add)
{
    // Makes repeated calls do nothing: a second Activate adds no handler twice, and the destructor
    // may follow a Deactivate.
    if (add == subscribed) return;
    auto* units = AbilityInput::SkillInterpreter<UI::InputInterpreterINodeControllable>();
    auto* objects = AbilityInput::SkillInterpreter<UI::InputInterpreterINodeInteractive>();
    auto* buttons = AbilityInput::SkillInterpreter<UI::InputInterpreterUIBtnTouch>();
    // The delegates are rebuilt on each call; Remove finds the added one because object and method
    // are the same.
    const Brasswick::Delegates::Delegate<Entities::INodeControllable*> unit{this, &TaskSkillOrbdroneMoveOrTargetPrepare::OnSelectedUnit};
    const Brasswick::Delegates::Delegate<Entities::INodeInteractive*> object{this, &TaskSkillOrbdroneMoveOrTargetPrepare::OnSelectedObject};
    const Brasswick::Delegates::Delegate<> validate{this, &TaskSkillOrbdroneMoveOrTargetPrepare::Validate};
    if (add) {
        if (units) units->OnSelected.Add(unit);
        if (objects) objects->OnSelected.Add(object);
        if (buttons) buttons->OnValidate.Add(validate);
    } else {
        if (units) units->OnSelected.Remove(unit);
        if (objects) objects->OnSelected.Remove(object);
        if (buttons) buttons->OnValidate.Remove(validate);
    }
    subscribed = add;
}

void TaskSkillOrbdroneMoveOrTargetPrepare::Activate()
{
    TaskSkillOrbdronePrepare::Activate();
    Subscribe(true);
    Blackbox::BlackboxManager::Deactivate(Blackbox::Tasks::TaskConfig::SUBTASK_TYPE::INTERACT);
}

void TaskSkillOrbdroneMoveOrTargetPrepare::Deactivate()
{
    TaskSkillOrbdronePrepare::Deactivate();
    // The handlers go before the HUD is cleared, so a selection arriving through them cannot draw
    // it again.
    Subscribe(false);
    HideHUD();
    HideForbiddenGridNodes();
    // Activate makes no markers, so a later aim needs Initialize to have them again.
    DestroyForbiddenGridNodes();
}

void TaskSkillOrbdroneMoveOrTargetPrepare::DoCancel()
{
    if (lastNodeHovered) AppendStep(std::make_shared<Timelines::StepHUDINodeUnHover>(lastNodeHovered));
    // HideHUD does not take down the validate button, so a cancel has to do it here.
    AppendStep(std::make_shared<Timelines::StepUIBtnTouchValidateHide>());
}

// Selecting a unit picks it just as a hover does and starts no flight; that waits for Validate.
// The same goes for objects below.
void TaskSkillOrbdroneMoveOrTargetPrepare::OnSelectedUnit(Entities::INodeControllable* node)
{
    OnHovered(static_cast<Entities::INode*>(node));
}

void TaskSkillOrbdroneMoveOrTargetPrepare::OnSelectedObject(Entities::INodeInteractive* node)
{
    OnHovered(static_cast<Entities::INode*>(node));
}

void TaskSkillOrbdroneMoveOrTargetPrepare::OnHovered(Entities::INode* node)
{
    // Without its drone the skill can aim at nothing.
    if (!HasOrbdrone()) {
        AddStepError();
        return;
    }
    // The button is hidden first and comes back at the end, for a node that can be chosen, so the
    // early returns below leave it hidden.
    AppendStep(std::make_shared<Timelines::StepUIBtnTouchValidateHide>());
    // An object that cannot be disabled is ignored, and the earlier pick stays recorded.
    if (const auto* object = dynamic_cast<Entities::INodeInteractive*>(node); object && !object->CanDisable()) return;
    if (lastNodeHovered) AppendStep(std::make_shared<Timelines::StepHUDINodeUnHover>(lastNodeHovered));
    if (!node) {
        const bool wasSet = lastNodeHovered != nullptr;
        lastNodeHovered = nullptr;
        // Leaving a node hands the aim back to the cells. If none was picked, the cell hover is
        // already in charge and needs no trigger.
        if (wasSet) {
            AppendStep(std::make_shared<Blackbox::Steps::StepInputInterpreterTriggerOnHovered<UI::InputContextControlSkill,
                                                                                             UI::InputInterpreterGridNode>>());
        }
        return;
    }
    // The cell overload returns at once while a node is recorded, so the old one is cleared before
    // the call and the new one stored after it.
    lastNodeHovered = nullptr;
    Grids::GridNode* cell = node->GetGridNode();
    OnHovered(cell);
    lastNodeHovered = node;
    // The owner and what a drone follows stay recorded but cannot be chosen.
    if (!GridNodeWalkable(cell)) return;
    AppendStep(std::make_shared<Timelines::StepHUDINodeHover>(node));
    AppendStep(std::make_shared<Timelines::StepUIBtnTouchValidateShow>());
}

void TaskSkillOrbdroneMoveOrTargetPrepare::OnHovered(Grids::GridNode* cell)
{
    // A picked node takes precedence: cell hovers cannot move the destination away from it.
    if (lastNodeHovered) return;
    if (!cell) {
        // path is kept, but Validate then passes a null cell, which OnSelected refuses.
        hoveredNode = nullptr;
        return;
    }
    // The same cell again, or one that cannot be chosen, leaves the current preview as it is and
    // saves a trace.
    if (cell == hoveredNode || !GridNodeWalkable(cell)) return;
    fpTracer = Trace(fpath.get(), cell->Position());
    path = fpTracer;
    // A trace without a last cell did not reach the target, so there is nothing to preview.
    if (!path->GetLast()) return;
    if (nodeMovable) path->ApplyModifiers(nodeMovable->GetSeeker());
    // Taken from the path after the modifiers, not from the hovered cell, so the preview and the
    // later check use the place where the flight really ends.
    hoveredNode = path->GetLast();
    ShowHUD();
}

// Rules out the cells of the drone, its owner and the other drones, and a null cell. It does not
// test barriers or reach: a cell that cannot be reached passes here and is stopped in OnHovered
// when the trace has no last cell.
bool TaskSkillOrbdroneMoveOrTargetPrepare::GridNodeWalkable(Grids::GridNode* cell) const
{
    if (!cell) return false;
    if (nodeOrbdrone && cell == nodeOrbdrone->GetGridNode()) return false;
    Entities::INodeControllable* owner = nodeOrbdrone ? nodeOrbdrone->GetINodeControllable() : nullptr;
    if (owner && cell == owner->GetGridNode()) return false;
    for (Entities::NodeOrbdrone* drone : Config::SearchNodeOrbdroneFactory::GetAll()) {
        if (drone && cell == drone->GetGridNode()) return false;
    }
    return true;
}

void TaskSkillOrbdroneMoveOrTargetPrepare::ShowHUD()
{
    ShowPath();
    ShowPreviewLumivellRange(hoveredNode);
}

void TaskSkillOrbdroneMoveOrTargetPrepare::ShowPath()
{
    if (!path || !hoveredNode) return;
    // One cell past the destination, in the direction of flight.
    std::optional<glm::vec3> lookAt;
    const std::vector<glm::vec3>* points = path->GetVectorPath();
    const std::vector<Grids::GridNode*>& cells = path->GetPath();
    // The direction needs two cells; for a shorter path lookAt stays empty. The size test also
    // guards the index below.
    if (points && points->size() >= 2 && cells.size() >= 2) {
        const glm::vec3 last = cells.back()->Position();
        // With the last two cells at (4,0,2) and (5,0,2), the drone looks at (6,0,2).
        lookAt = last + (last - cells[cells.size() - 2]->Position());
    }
    ShowFlight(*path, hoveredNode->Position(), lookAt);
}

void TaskSkillOrbdroneMoveOrTargetPrepare::ShowPreviewLumivellRange(Grids::GridNode* destination)
{
    // The destination may be null and the drone may be absent; no range is drawn then.
    if (!destination || !orbdrone) return;
    const float r = orbdrone->GetRadiusMax();
    const auto* shapes = Brasswick::Libraries::ShapeLibrary::Instance();
    const glm::vec3 at = destination->Position();
    // The object is scaled by the diameter on x and z: a radius of 3 gives (6, 1, 6).
    AppendStep(std::make_shared<Timelines::StepHUDObjectShow>(kRangeId, shapes ? shapes->prefabLumivellRadius : std::string(), at,
                                                              at, glm::vec3(2.0f * r, 1.0f, 2.0f * r)));
    Grids::TargetDestroyableSearch search(GetNodeSkillable(), orbdrone->GetTargetResearcher());
    // The search starts from the destination instead of the drone's present place, so the coloured
    // cells show what it would reach after the flight.
    search.SetOrigin(WalkingCell(at));
    search.SearchTarget(true);
    AppendStep(Abilities::Tasks::AbilityReach::Cells(search, Entities::ColorConstant::cognitionWorldColor));
}

void TaskSkillOrbdroneMoveOrTargetPrepare::HideHUD()
{
    AppendStep(std::make_shared<Timelines::StepHUDLineHide>(Config::NodeName::Of(nodeOrbdrone)));
    AppendStep(std::make_shared<Timelines::StepUIMouseInfoHide>());
    AppendStep(std::make_shared<Timelines::StepHUDTacticalPointCostHide>());
    // The highlight goes, but lastNodeHovered keeps its value.
    if (lastNodeHovered) AppendStep(std::make_shared<Timelines::StepHUDINodeUnHover>(lastNodeHovered));
    AppendStep(std::make_shared<Timelines::StepHUDCursorHide>());
    AppendStep(std::make_shared<Timelines::StepHUDGridRadiusNodeHide>(Timelines::StepHUDGridRadiusNodeHide::Cells{}));
    // A shape's id is the hash of the owner's address followed by the shape's name, so a hash of
    // 1234 gives "1234attackable". The shapes of another owner have other ids and are not
    // addressed.
    const std::string owner = std::to_string(std::hash<const void*>{}(GetNodeSkillable()));
    for (const char* shape : {"attackable", "walkable", "walkableLumivell"}) {
        AppendStep(std::make_shared<Timelines::StepHUDShapeHide>(owner + shape));
    }
    AppendStep(std::make_shared<Timelines::StepHUDTileGlitchesStop>());
    AppendStep(std::make_shared<Timelines::StepHUDObjectHide>(kRangeId));
}

void TaskSkillOrbdroneMoveOrTargetPrepare::Validate()
{
    // Checked here as well as on hover, since the drone may have been lost between the two.
    if (!HasOrbdrone()) {
        AddStepError();
        return;
    }
    // With no destination hoveredNode is null, and OnSelected returns without a flight.
    OnSelected(hoveredNode);
}

void TaskSkillOrbdroneMoveOrTargetPrepare::OnSelected(Grids::GridNode* cell)
{
    if (!GridNodeWalkable(cell) || !path || !nodeOrbdrone) return;
    // The stored path must end at the flying cell of the chosen place; a path traced for another
    // destination is not flown.
    if (path->GetLast() != FlyingCell(cell->Position())) return;
    // Played after the checks, so a refused choice makes no sound.
    Cindral::Scene::FmodExtensions::SafePlayOneShotAttached(Brasswick::Sound::SoundLibrary::attached.Get(), kMoveSound);
    StartBlackboxRoutine(StartMove());
}

Brasswick::Engine::Routine TaskSkillOrbdroneMoveOrTargetPrepare::StartMove()
{
    if (!path) co_return;
    // With a bare cell picked there is no node and follow is null; the execution then ends before
    // paying.
    Entities::Node* follow = lastNodeHovered ? lastNodeHovered->Get() : nullptr;
    co_yield Fly(std::make_shared<TaskSkillOrbdroneMoveOrTargetExecute>(GetNodeSkillable(), GetSkill(), path, follow));
}

void TaskSkillOrbdroneMoveOrTargetPrepare::ShowForbiddenGridNodes()
{
    // Switching the markers off first takes each one from inactive to active, including one that
    // was already showing.
    HideForbiddenGridNodes();
    for (const auto& marker : forbiddenGridNodes) {
        // A marker effect may have been destroyed elsewhere; its handle then gives null and is
        // skipped, here and in the two methods below.
        if (Effects::VFX* effect = marker.Get()) effect->GetGameObject()->SetActive(true);
    }
}

void TaskSkillOrbdroneMoveOrTargetPrepare::HideForbiddenGridNodes()
{
    for (const auto& marker : forbiddenGridNodes) {
        if (Effects::VFX* effect = marker.Get()) effect->GetGameObject()->SetActive(false);
    }
}

void TaskSkillOrbdroneMoveOrTargetPrepare::DestroyForbiddenGridNodes()
{
    for (const auto& marker : forbiddenGridNodes) {
        if (Effects::VFX* effect = marker.Get()) Brasswick::Engine::GameObject::Destroy(effect->GetGameObject());
    }
    // Emptying the list lets Initialize, Deactivate and the destructor call this in turn without
    // destroying a marker twice.
    forbiddenGridNodes.clear();
}

} // namespace Cindral::Dungeon::Attacks::Tasks
