/*
 * Lets the player choose where a unit's move skill goes and previews what that move would cost and
 * bring. Initialize floods the grid from the unit's cell and works out the free and paid areas
 * over several frames; input delegates then feed OnHovered and OnSelected, which trace a path in
 * that flood, price it and queue display steps. Hover and selection keep separate paths, prices
 * and label maps but share the cell markers, and a set selectedNode mutes most hover drawing.
 * Validating starts StartMove, which hands the selected path to the execution task and then runs
 * the end task.
 */
#include "tasks/unitturn/TaskINodeSkillableSkillMovePrepare.h"

#include "blackbox/BlackboxManager.h"
#include "blackbox/StepGameObjectDestroy.h"
#include "data/AttributeModifierContainer.h"
#include "data/AttributeMovementRangeMax.h"
#include "data/BuffContainer.h"
#include "data/BuffStealth.h"
#include "data/ISkill.h"
#include "data/SkillContainer.h"
#include "data/SkillData.h"
#include "entities/ColorConstant.h"
#include "entities/IAreaTrigger.h"
#include "entities/INodeBuffable.h"
#include "entities/INodeControllable.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodeMovable.h"
#include "entities/INodeSkillable.h"
#include "entities/INodeSkillableExtension.h"
#include "entities/INodeTacticalPointCollectable.h"
#include "entities/Node.h"
#include "entities/NodeBarrier.h"
#include "entities/NodeBarrierData.h"
#include "entities/NodeBarrierWall.h"
#include "entities/NodeBarrierWallData.h"
#include "entities/NodeForgewright.h"
#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"
#include "entities/NodeTraversalProvider.h"
#include "entities/NodeUtils.h"
#include "entities/NodeVexilProps.h"
#include "entities/NodeVexilSorveth.h"
#include "entities/StoryLibrary.h"
#include "framework/GameSystems/Contexts/GameContextSystem.h"
#include "framework/Libraries/VFXLibrary.h"
#include "framework/Utils/CustomWaitForNextFrame.h"
#include "framework/input/InputContextNone.h"
#include "framework/input/InputManager.h"
#include "framework/sound/FmodExtensions.h"
#include "grid/BFSGridNode.h"
#include "grid/BFSGridNodeUtils.h"
#include "grid/Grid.h"
#include "grid/GridBorderOutsideOutline.h"
#include "grid/GridManager.h"
#include "grid/GridNode.h"
#include "helpers/NodeName.h"
#include "helpers/SearchINodeControllableFactory.h"
#include "helpers/SearchINodeDestroyableConstraints.h"
#include "helpers/SearchINodeDestroyableFactory.h"
#include "helpers/SearchINodeSkillableConstraints.h"
#include "helpers/SearchNodeBarrierFactory.h"
#include "helpers/SearchNodeBarrierWallFactory.h"
#include "helpers/SearchNodePlayerConstraints.h"
#include "helpers/SearchNodeVexilPropsFactory.h"
#include "localization/I2LocalizationManager.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/pathfinding/FloodPath.h"
#include "platform/pathfinding/Path.h"
#include "platform/pathfinding/Pathfinder.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdStory.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/exploration/BattleGameplayConfig.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/interactive/TaskNodeVexilPropsScan.h"
#include "tasks/unitturn/TaskINodeSkillableSkillEnd.h"
#include "tasks/unitturn/TaskINodeSkillableSkillMoveExecute.h"
#include "tasks/unitturn/TaskINodeSkillableSkillMovePrepareUtils.h"
#include "timelines/StepHUDCursorHide.h"
#include "timelines/StepHUDCursorShow.h"
#include "timelines/StepHUDINodeDestroyableFOVDistanceShow.h"
#include "timelines/StepHUDINodeWarningShow.h"
#include "timelines/StepHUDLineDraw.h"
#include "timelines/StepHUDMoveOpportunityShow.h"
#include "timelines/StepHUDMoveValidateHide.h"
#include "timelines/StepHUDTacticalPointCostShow.h"
#include "timelines/StepNodeVexilPropsScanHide.h"
#include "timelines/StepNodeVexilPropsScanShow.h"
#include "timelines/StepUIBtnTouchCancelShow.h"
#include "timelines/StepUIBtnTouchValidateShow.h"
#include "timelines/StepUITutorialPopup.h"
#include "timelines/StepHUDINodeDestroyableFOVDistanceHide.h"
#include "timelines/StepHUDINodeTextInfoForceHide.h"
#include "timelines/StepHUDINodeTextInfoShow.h"
#include "timelines/StepHUDINodeUnAimTarget.h"
#include "timelines/StepHUDINodeWarningHide.h"
#include "timelines/StepHUDLineHide.h"
#include "timelines/StepHUDLinesDraw.h"
#include "timelines/StepHUDLinesHide.h"
#include "timelines/StepHUDMoveOpportunityHide.h"
#include "timelines/StepHUDTacticalPointCostHide.h"
#include "timelines/StepHUDTileGlitchesStop.h"
#include "timelines/StepInputInterpreterTriggerOnHovered.h"
#include "timelines/StepUIBtnTouchCancelHide.h"
#include "timelines/StepUIBtnTouchValidateHide.h"
#include "timelines/StepUICognitionPointsPreview.h"
#include "timelines/StepUISkillsAggroMeleeDisableShow.h"
#include "timelines/StepUISkillsAggroMeleeHide.h"
#include "timelines/StepUISkillsAggroMeleeWillDisableShow.h"
#include "timelines/StepVFXPlay.h"
#include "ui/contexts/GameContextBattleConfirmMove.h"
#include "ui/HUDLibrary.h"
#include "ui/StoryDialog.h"
#include "ui/input/ControllerManager.h"
#include "ui/input/InputContextControlUnit.h"
#include "ui/input/InputInterpreterGamepadCamera.h"
#include "ui/input/InputInterpreterGridNode.h"
#include "ui/input/InputInterpreterHUDNodeVexilPropsScan.h"
#include "ui/input/InputInterpreterUIBtnTouch.h"
#include "vfx/VFX.h"
#include "vfx/VFXAttackLine.h"
#include "vfx/VFXManager.h"

#include <algorithm>
#include <exception>
#include <string>
#include <typeinfo>

namespace Cindral::Dungeon::UnitTurn::Tasks {

namespace {

using Utils = TaskINodeSkillableSkillMovePrepareUtils;
using GRID = Grids::GridManager::GRID;

constexpr float kOutlineWidth = 4.0f;
constexpr float kForbiddenLineDuration = 2.0f;
constexpr const char* kMoveSound = "event:/UI/M_UI_Move";
constexpr const char* kTermNotEnoughPoints = "Battle_Dialog/Forgewright_NotEnoughCP_1";
constexpr const char* kTermOverwatch = "HUD/SorvethOverwatch";
const Brasswick::Engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

// Null while the battle has no grid manager.
Grids::Grid* WalkingGrid()
{
    Grids::GridManager* manager = Battle::BattleManager::gridManager;
    return manager ? manager->GetGrid(GRID::Grid_1x1) : nullptr;
}

// The interpreter of the unit-control context; none without an input manager or that context.
template <class T>
T* ControlUnit()
{
    if (!Brasswick::Input::InputManager::IsInitialized()) return nullptr;
    try {
        // A lookup that throws a standard exception becomes null here, so callers need no more
        // than a null check for each interpreter.
        return Brasswick::Input::InputManager::Get<UI::InputContextControlUnit, T>();
    } catch (const std::exception&) {
        return nullptr;
    }
}

// The effect library's template of that field; empty, with one error naming the field when the
// library lacks it. Without a library (no battle scene loaded) there is nothing to show.
std::string EffectTemplate(std::string Brasswick::Libraries::VFXLibrary::*field, const char* name)
{
    const Brasswick::Libraries::VFXLibrary* library = Brasswick::Libraries::VFXLibrary::Instance();
    if (!library) return {};
    const std::string path = library->*field;
    // The error is logged on every lookup that finds nothing, so callers fetch a template once,
    // and not before they have something to mark.
    if (path.empty()) Brasswick::Engine::Log::Error(std::string("[TaskINodeSkillableSkillMovePrepare] VFXLibrary.") + name + ": no template");
    return path;
}

// A hidden or shown marker made from the template at the point; none when it cannot be made.
Effects::VFX* Marker(const std::string& path, const glm::vec3& point, bool active)
{
    if (path.empty()) return nullptr;
    Effects::VFX* marker = Effects::VFXManager::Get<Effects::VFX>(path);
    if (!marker) return nullptr;
    // Placed before its active state is set, so a marker that was hidden until now first shows at
    // its own point.
    marker->SetPosition(point, glm::vec3(0.0f), true);
    marker->GetGameObject()->SetActive(active);
    return marker;
}

// Queues a destroy step for each marker that still resolves and empties the map at once. The
// objects stay until the timeline reaches their steps, while the map already counts their cells as
// unmarked, so a new marker for the same cell can be made in the meantime.
template <class Map>
void AppendDestroys(Blackbox::Tasks::Task& task, Map& markers)
{
    for (auto& [cell, marker] : markers) {
        if (Effects::VFX* effect = marker.Get()) {
            task.AppendStep(std::make_shared<Blackbox::Steps::StepGameObjectDestroy>(effect->GetGameObject()));
        }
    }
    markers.clear();
}

} // namespace

TaskINodeSkillableSkillMovePrepare::TaskINodeSkillableSkillMovePrepare() = default;

// A null unit is accepted and gives a null skill; the getters below test for both.
TaskINodeSkillableSkillMovePrepare::TaskINodeSkillableSkillMovePrepare(Entities::INodeSkillable* unit)
    : TaskINodeSkillableSkillPrepare(unit, unit ? unit->GetSkills().GetSkillMove().get() : nullptr)
{
}

TaskINodeSkillableSkillMovePrepare::~TaskINodeSkillableSkillMovePrepare()
{
    // The delegates are bound to this object's address and must not outlive it. The call does
    // nothing when Deactivate has already removed them. The forbidden-cell markers last until here
    // because Deactivate hides them without destroying them.
    Subscribe(false);
    DestroyForbiddenGridNodes();
}

Entities::NodePlayer* TaskINodeSkillableSkillMovePrepare::Side() const
{
    Entities::INodeSkillable* unit = GetNodeSkillable();
    return unit ? unit->GetNodePlayer() : nullptr;
}

// Reads as 0 when the unit, its side or the side's record is absent, so no cell with a price then
// passes as affordable.
int TaskINodeSkillableSkillMovePrepare::SidePoints() const
{
    const Entities::NodePlayer* side = Side();
    const auto record = side ? side->GetNodePlayerData() : nullptr;
    return record ? record->tacticalPoint : 0;
}

// The skill's constraints go into the attribute lookup, so the range is the one for this skill;
// without a skill none are passed, and without a unit the range is 0.
float TaskINodeSkillableSkillMovePrepare::GetMoveRange() const
{
    Entities::INodeSkillable* unit = GetNodeSkillable();
    const Data::ISkill* skill = GetSkill();
    if (!unit) return 0.0f;
    return unit->GetAttributes().GetValue<Data::AttributeMovementRangeMax>(skill ? &skill->GetConstraints() : nullptr);
}

// What nbUse leaves of one full range: a range of 6 with nbUse 4 gives 2, and with nbUse 6 gives
// 0. The floods in Initialize use this value as it is.
float TaskINodeSkillableSkillMovePrepare::GetRealFirstMoveRange() const
{
    const Data::ISkill* skill = GetSkill();
    const Data::SkillData* data = skill ? skill->GetData() : nullptr;
    return GetMoveRange() - (data ? data->nbUse : 0.0f);
}

// The first stretch as the pricing sees it. A rest of at least 1 is used as it stands; below that,
// a whole new range counts as the first stretch. With a range of 6, nbUse 4 gives 2, while nbUse
// 5.5 leaves 0.5 and so gives 6.
float TaskINodeSkillableSkillMovePrepare::GetFirstMoveRange() const
{
    const float rest = GetRealFirstMoveRange();
    return rest >= 1.0f ? rest : GetMoveRange();
}

// A unit that may spend points passes without a look at the price, since Initialize compares
// prices with points cell by cell. A unit that may not spend passes only when the base price is 0
// or less.
bool TaskINodeSkillableSkillMovePrepare::CanExecute()
{
    Entities::INodeSkillable* unit = GetNodeSkillable();
    if (!unit || !Config::SearchINodeSkillableConstraints::CanDoMoveAction(unit, false)) return false;
    return unit->CanUseTacticalPoint() || Utils::GetBaseTacticalPointCost(unit, GetSkill()) <= 0;
}

// Builds all that hovering and selecting read, spread over frames by the yields. The order
// matters: the free outline needs the first flood, the priced area needs both floods, and the paid
// outline needs the area and the free outline's pieces. Input may arrive between two stages;
// OnHovered and OnSelected refuse any cell that is not yet in baseWalkableNodes.
Brasswick::Engine::Routine TaskINodeSkillableSkillMovePrepare::Initialize()
{
    Entities::INodeSkillable* unit = GetNodeSkillable();
    Data::ISkill* skill = GetSkill();
    GridNode* origin = unit ? unit->GetGridNode() : nullptr;

    // 1. The weapon skills, and one flood of the walking grid from the unit's cell.
    mainSkills.clear();
    if (unit) {
        // The list keeps bare pointers, so it does not keep the skills alive.
        for (const auto& main : Entities::INodeSkillableExtension::GetMainSkills(unit)) mainSkills.push_back(main.get());
    }
    pathHover.reset();
    nodeMovable = dynamic_cast<Entities::INodeMovable*>(unit);
    // Dropped before the test: without a pathfinder or a cell, GetPath then finds no flood and
    // refuses, instead of tracing one from an earlier run.
    fpath.reset();
    if (Brasswick::Engine::Pathfinder* pathfinder = Brasswick::Engine::Pathfinder::Active(); pathfinder && origin) {
        fpath = std::make_shared<Brasswick::Engine::FloodPath>(origin->Position());
        fpath->nearestNodeConstraint.graphMask = Grids::GridManager::GetGraphMask(GRID::Grid_1x1);
        // Lets the flood start from a cell that is marked as not walkable instead of asking for a
        // walkable one nearby.
        fpath->nearestNodeConstraint.walkableOnly = false;
        fpath->traversalProvider = nodeMovable ? nodeMovable->GetTraversalProvider() : nullptr;
        pathfinder->ComputeFlood(*fpath);
    }
    co_yield Brasswick::Utils::CustomWaitForNextFrame();

    // 2 and 3. The rest of the current use, then that rest plus one full use.
    const int size = unit ? unit->GetSize() : 1;
    // The captured locals live in the coroutine's frame, so the lambda stays valid over the yield
    // between its two calls. Without an origin the set is returned uncalculated, and later code
    // can still read it without a null test.
    auto flood = [&](float distance) {
        auto made = std::make_unique<Grids::BFSGridNode>(origin, size, false);
        made->distance = distance;
        made->AddConstraint(&Grids::BFSGridNodeUtils::ConstraintWalkable);
        if (origin) made->Calculate();
        return made;
    };
    // Takes the real rest, not the one adjusted for pricing. With a range of 6 and nbUse 6, this
    // flood gets distance 0 and the next one 6; the adjusted value would give 6 and 12 and show a
    // full range as already paid for.
    bfsBaseWalkableNodes = flood(GetRealFirstMoveRange());
    co_yield Brasswick::Utils::CustomWaitForNextFrame();
    std::unique_ptr<Grids::BFSGridNode> withOneUse = flood(GetRealFirstMoveRange() + GetMoveRange());
    co_yield Brasswick::Utils::CustomWaitForNextFrame();

    // 4. The free area's outline.
    const Cells firstCells(bfsBaseWalkableNodes->GetAllNodes().begin(), bfsBaseWalkableNodes->GetAllNodes().end());
    baseOutlineMove = std::make_unique<Grids::GridBorderOutsideOutline>(&firstCells, nullptr, 0.0f, false, nullptr);
    co_yield Brasswick::Utils::CustomWaitForNextFrame();

    // 5. The reachable area: the free rest plus at most one paid use the side can afford now.
    const bool pays = unit && unit->CanUseTacticalPoint();
    // A unit that cannot spend points is held to the free flood, so no paid cell even gets priced
    // for it.
    const Grids::BFSGridNode& area = pays ? *withOneUse : *bfsBaseWalkableNodes;
    const Data::SkillData* data = skill ? skill->GetData() : nullptr;
    const int nextUse = Utils::GetExtraMovementCost(data ? data->nbUseInTurn : 0);
    const int points = SidePoints();
    baseWalkableNodes.clear();
    for (const auto* record : area.GetNodesData()) {
        GridNode* cell = record ? record->node : nullptr;
        // The unit's own cell is left out, and since hovering and selecting accept only cells of
        // this set, it cannot become a destination.
        if (!cell || cell == origin) continue;
        const int cost = Utils::GetTacticalPointCost(unit, skill, cell, GetFirstMoveRange(), GetMoveRange(),
                                                     bfsBaseWalkableNodes.get(), record->totalDistance);
        // Both limits must hold. If the next use costs 1 and the side has 3 points, a cell priced
        // at 2 is refused although the side could pay; with 0 points, only cells that cost nothing
        // stay.
        if (cost <= nextUse && cost <= points) baseWalkableNodes.insert(cell);
    }
    co_yield Brasswick::Utils::CustomWaitForNextFrame();

    // 6. The paid area's outline, never redrawing a piece of the free one.
    std::unordered_set<int> freePieces;
    // The pieces are matched by their hash code, so the paid outline gets plain numbers to skip,
    // not the lines themselves.
    for (const Grids::GridBorderLine3& piece : baseOutlineMove->GetLines()) freePieces.insert(piece.GetCustomHashCode());
    // Reset before the test, so a unit that can no longer pay keeps no paid outline; ShowHudBase
    // and HideBaseOutline take null as none.
    baseOutlineMoveAll.reset();
    if (pays) {
        const std::vector<GridNode*> footprint = unit->GetGridNodes(origin);
        const Cells own(footprint.begin(), footprint.end());
        baseOutlineMoveAll =
            std::make_unique<Grids::GridBorderOutsideOutline>(&baseWalkableNodes, &own, 0.0f, false, &freePieces);
    }
    co_yield Brasswick::Utils::CustomWaitForNextFrame();

    // 7. A hidden marker on every walkable cell a barrier or a barrier wall closes.
    DestroyForbiddenGridNodes();
    std::vector<GridNode*> closed;
    for (Entities::NodeBarrier* barrier : Config::SearchNodeBarrierFactory::GetAll()) {
        const auto record = barrier ? barrier->GetNodeBarrierData() : nullptr;
        if (record) for (GridNode* cell : record->GetUnwalkableNodes()) closed.push_back(cell);
    }
    for (Entities::NodeBarrierWall* wall : Config::SearchNodeBarrierWallFactory::GetAll()) {
        const auto record = wall ? wall->GetNodeBarrierWallData() : nullptr;
        if (record) for (GridNode* cell : record->GetUnwalkableNodes()) closed.push_back(cell);
    }
    // Null cells go here as well, so the loop below can use each cell untested.
    std::erase_if(closed, [](const GridNode* cell) { return !cell || !cell->Walkable(); });
    if (!closed.empty()) {
        const std::string path = EffectTemplate(&Brasswick::Libraries::VFXLibrary::forbiddenGridNode, "forbiddenGridNode");
        for (GridNode* cell : closed) {
            if (Effects::VFX* marker = Marker(path, cell->Position(), false)) forbiddenGridNodes.emplace_back(marker);
        }
    }
    co_yield Brasswick::Utils::CustomWaitForNextFrame();

    // 8. Turret and sniper dangers; a stealthed unit sees none.
    sorvethTargets.clear();
    turretsTarget.clear();
    auto* buffable = dynamic_cast<Entities::INodeBuffable*>(unit);
    const Data::BuffContainer* buffs = buffable ? buffable->FindBuffs() : nullptr;
    if (unit && !(buffs && buffs->Has<Data::BuffStealth>())) {
        const Entities::NodePlayer* cindral = Exploration::DungeonManager::GetCindral();
        // Enemies are those of the GetCindral node's player when that node exists, otherwise those
        // of the unit's own player.
        const std::shared_ptr<Entities::Player> side = cindral ? cindral->GetPlayer() : unit->GetPlayer();
        for (Entities::INodeDestroyable* enemy : Config::SearchINodeDestroyableFactory::GetAllEnemyActiveAlive(side)) {
            // Each check gives nothing for an enemy that is not of its kind, so the loop offers
            // every enemy to both.
            if (auto turret = Utils::CheckTurretData(enemy)) turretsTarget.push_back(std::move(*turret));
            if (auto sniper = Utils::CheckSorvethData(enemy)) sorvethTargets.push_back(std::move(*sniper));
        }
    }
    co_yield Brasswick::Utils::CustomWaitForNextFrame();

    // 9. The base view, then the hover under the pointer again now that the area exists.
    ShowForbiddenGridNodes();
    // A destination chosen before this run is drawn again from its stored path and price, which
    // this run does not work out anew.
    if (selectedNode) {
        ActiveLumivell();
        ShowHudSelected();
    } else {
        ShowHudBase();
    }
    AppendStep(std::make_shared<Blackbox::Steps::StepInputInterpreterTriggerOnHovered<UI::InputContextControlUnit,
                                                                                      UI::InputInterpreterGridNode>>());
}

// Adds or removes the four handlers as one group. The subscribed flag turns a repeated call into
// nothing, so a handler is not added twice when Activate runs again. An interpreter that cannot be
// found is passed over.
void TaskINodeSkillableSkillMovePrepare::Subscribe(bool add)
{
    if (add == subscribed) return;
    auto* grid = ControlUnit<UI::InputInterpreterGridNode>();
    auto* buttons = ControlUnit<UI::InputInterpreterUIBtnTouch>();
    auto* scans = ControlUnit<UI::InputInterpreterHUDNodeVexilPropsScan>();
    // The delegates are built afresh on each call, so Remove has to match them by object and
    // method and not by identity. Keep the same method in both branches.
    const Brasswick::Delegates::Delegate<GridNode*> selected{this, &TaskINodeSkillableSkillMovePrepare::OnSelected};
    const Brasswick::Delegates::Delegate<> cancel{this, &TaskINodeSkillableSkillMovePrepare::CancelDestination};
    const Brasswick::Delegates::Delegate<> validate{this, &TaskINodeSkillableSkillMovePrepare::ValidateDestination};
    const Brasswick::Delegates::Delegate<Entities::NodeVexilProps*> scan{this, &TaskINodeSkillableSkillMovePrepare::Scan};
    if (add) {
        if (grid) grid->OnSelected.Add(selected);
        if (buttons) buttons->OnCancel.Add(cancel);
        if (buttons) buttons->OnValidate.Add(validate);
        if (scans) scans->OnScan.Add(scan);
    } else {
        if (grid) grid->OnSelected.Remove(selected);
        if (buttons) buttons->OnCancel.Remove(cancel);
        if (buttons) buttons->OnValidate.Remove(validate);
        if (scans) scans->OnScan.Remove(scan);
    }
    subscribed = add;
}

void TaskINodeSkillableSkillMovePrepare::Activate()
{
    Subscribe(true);
    // Until preparation is done there is nothing to draw: only the handlers are bound, and the
    // last stage of Initialize brings up the base view.
    if (isPrepared) {
        ShowHudBase();
        ShowForbiddenGridNodes();
    }
    if (UI::ControllerManager::GetControllerType() == UI::ControllerManager::CONTROLLER_TYPE::GAMEPAD) {
        // On a gamepad the hovered cell comes from the camera interpreter, so it is asked for at
        // once and the preview does not wait for the next movement. The lookup serves just as a
        // test that the interpreter exists, because GetGridNode is static.
        if (ControlUnit<UI::InputInterpreterGamepadCamera>()) OnHovered(UI::InputInterpreterGamepadCamera::GetGridNode());
    }
}

// HideHud has to come before the two calls that drop the hover maps, because it walks those maps
// to find whose labels to hide. The selected cell and its path are kept.
void TaskINodeSkillableSkillMovePrepare::Deactivate()
{
    Subscribe(false);
    HideHud();
    HideForbiddenGridNodes();
    HideOpportunityGridNodes();
    HideCollectableGridNodes();
    HideFov();
    hasMoveSelected = false;
    Entities::INodeSkillable* unit = GetNodeSkillable();
    // Back to the marker for the cell the unit really stands on, in place of the one for a chosen
    // destination.
    MeleeAggroMarker<Timelines::StepUISkillsAggroMeleeDisableShow>(unit ? unit->GetGridNode() : nullptr);
    // Forgotten so that the same cell counts as new after the next Activate; OnHovered treats a
    // cell equal to hoveredNode as the end of a hover.
    hoveredNode = nullptr;
}

// Asks whether the unit would be in melee aggro on that cell and hides the marker if not. The
// caller picks the shown step: the "disable" one for the cell the unit stands on, the "will
// disable" one for a destination it has selected.
template <class TShown>
void TaskINodeSkillableSkillMovePrepare::MeleeAggroMarker(GridNode* cell)
{
    if (Config::SearchINodeControllableFactory::GetMeleeAggro(GetNodeSkillable(), cell).empty()) {
        AppendStep(std::make_shared<Timelines::StepUISkillsAggroMeleeHide>());
    } else {
        AppendStep(std::make_shared<TShown>());
    }
}

// True while a gamepad player has the confirm context open. Hovering and selecting are frozen
// during that time, while validating and cancelling on a gamepad work at no other time. For other
// devices it is false.
bool TaskINodeSkillableSkillMovePrepare::IsGamepadValidatingMove() const
{
    return UI::ControllerManager::GetControllerType() == UI::ControllerManager::CONTROLLER_TYPE::GAMEPAD &&
           Brasswick::GameSystems::Contexts::GameContextSystem::HasContext(UI::GameContextBattleConfirmMove::Instance(), -1);
}

Grids::GridNode* TaskINodeSkillableSkillMovePrepare::GridNodeWalkable(GridNode* cell) const
{
    return Utils::GridNodeWalkable(GetNodeSkillable(), cell, bfsBaseWalkableNodes.get());
}

// Traces back through the flood made by Initialize instead of starting a new search, so it is
// cheap enough to run on each hover. On failure it returns false and leaves path as it was, but
// distance is already 0 and tracer may have been replaced; callers must test the result before
// they read any of them.
bool TaskINodeSkillableSkillMovePrepare::GetPath(GridNode* destination, std::shared_ptr<Brasswick::Engine::Path>& tracer,
                                                 std::optional<Grids::GridPath>& path, float& distance, bool /*block*/)
{
    // The library computes a trace at once, so there is nothing to wait for.
    distance = 0.0f;
    Brasswick::Engine::Pathfinder* pathfinder = Brasswick::Engine::Pathfinder::Active();
    Brasswick::Engine::GridGraphNode* end = destination ? destination->GetGraphNode() : nullptr;
    if (!pathfinder || !fpath || !end || !fpath->HasPathTo(*end)) return false;
    tracer = std::make_shared<Brasswick::Engine::Path>(pathfinder->TraceFlood(*fpath, destination->Position()));
    tracer->nearestNodeConstraint.graphMask = Grids::GridManager::GetGraphMask(GRID::Grid_1x1);
    tracer->traversalProvider = fpath->traversalProvider;
    if (tracer->HasError()) return false;
    Grids::GridPath made(WalkingGrid(), tracer.get(), nullptr, true);
    if (!made.GetLast()) return false;
    // Read before the modifiers run, so it is the plain path's length whatever they do to the
    // path.
    distance = made.GetDistance();
    if (nodeMovable) made.ApplyModifiers(nodeMovable->GetSeeker());
    path = std::move(made);
    return true;
}

// A walkable cell that is neither hovered nor selected gets a preview. Null, an unwalkable cell,
// the hovered cell again or the selected cell ends the hover. A walkable cell outside the
// reachable area does neither: it returns early and leaves the last preview on screen.
void TaskINodeSkillableSkillMovePrepare::OnHovered(GridNode* cell)
{
    if (IsGamepadValidatingMove() || moveStarted) return;
    Entities::INodeSkillable* unit = GetNodeSkillable();
    if (cell && cell != hoveredNode && cell != selectedNode && cell->Walkable()) {
        GridNode* destination = GridNodeWalkable(cell);
        if (!destination || !baseWalkableNodes.contains(destination)) return;
        if (!GetPath(destination, fpTracerHover, pathHover, pathDistanceHover, true)) return;
        const int cost = Utils::GetTacticalPointCost(unit, GetSkill(), &*pathHover, GetFirstMoveRange(), GetMoveRange(),
                                                     bfsBaseWalkableNodes.get(), pathDistanceHover);
        // Taken from the path's end, since the destination found for the unit may not be the cell
        // under the pointer. It is set before the updates below, which place their marker by it.
        hoveredNode = pathHover->GetLast();
        auto* controllable = dynamic_cast<Entities::INodeControllable*>(unit);
        // Threats go before collectables: UpdateCollectable reads the fresh threat map to decide
        // which labels must stay.
        UpdateOpportunityHover(Config::SearchINodeControllableFactory::GetOpportunityGridNodesWithAttackers(controllable, &*pathHover));
        if (Entities::INodeExtensions::IsForgewright(unit)) {
            UpdateCollectableHover(Config::SearchINodeControllableFactory::GetGridNodesWithCollectables(controllable, &*pathHover));
        }
        // Stored before drawing, because the path's colour, the price label and the points preview
        // all read it.
        tacticalPointCastHover = cost;
        ShowPathHover();
        ShowHudHover();
        return;
    }
    hoveredNode = nullptr;
    if (selectedNode) {
        // With a destination chosen, the hover takes away no more than its own cursor and price.
        // Those of the selection are kept under index 1 and stay, as do its line and labels.
        AppendStep(std::make_shared<Timelines::StepHUDCursorHide>());
        AppendStep(std::make_shared<Timelines::StepHUDTacticalPointCostHide>());
        return;
    }
    // The labels are hidden first, because the marker calls below empty the maps that name their
    // owners.
    HideHudHoverOpportunity();
    HideHudHoverCollectable();
    HideHudHover();
    HideOpportunityGridNodes();
    HideCollectableGridNodes();
    HideFov();
}

// A selection builds on the hover preview but traces its path again into members of its own, so
// later hovers cannot alter it. Each refusal comes before the first change to the selection, so a
// refused cell leaves the earlier destination in place.
void TaskINodeSkillableSkillMovePrepare::OnSelected(GridNode* cell)
{
    // The hovered cell's preview is already on screen: hovering it again would toggle it off
    // and make its markers again, and the selection's distances are measured from it.
    if (!cell || cell != hoveredNode) OnHovered(cell);
    if (IsGamepadValidatingMove() || moveStarted) return;
    Entities::INodeSkillable* unit = GetNodeSkillable();
    GridNode* destination = GridNodeWalkable(cell);
    if (!destination || !baseWalkableNodes.contains(destination)) return;
    if (!GetPath(destination, fpTracerSelected, pathSelected, pathDistanceSelected, true)) return;
    // Only the cell whose hover preview is on screen can be selected.
    if (!pathHover || pathHover->GetLast() != destination) return;
    HideScan();
    HideHudHoverOpportunity();
    HideHudHoverCollectable();
    // Called just for the first destination; picking another cell while one is chosen does not
    // call it again.
    if (!selectedNode) ActiveLumivell();
    HideHudSelected();
    // Set before the updates below, which place the opportunity marker at this cell. From here on
    // the hover updates return early.
    selectedNode = destination;
    auto* controllable = dynamic_cast<Entities::INodeControllable*>(unit);
    UpdateOpportunitySelected(Config::SearchINodeControllableFactory::GetOpportunityGridNodesWithAttackers(controllable, &*pathSelected));
    if (Entities::INodeExtensions::IsForgewright(unit)) {
        UpdateCollectableSelected(Config::SearchINodeControllableFactory::GetGridNodesWithCollectables(controllable, &*pathSelected));
    }
    tacticalPointCastSelected = Utils::GetTacticalPointCost(unit, GetSkill(), &*pathSelected, GetFirstMoveRange(), GetMoveRange(),
                                                            bfsBaseWalkableNodes.get(), pathDistanceSelected);
    // Read by ShowCognitionTutorial, so it must be set before that call. The hovered path ends at
    // this same destination, as checked above.
    tacticalPointCastSelectedNextMove = tacticalPointCastHover;
    ShowHudSelected();
    MeleeAggroMarker<Timelines::StepUISkillsAggroMeleeWillDisableShow>(selectedNode);
    ShowCognitionTutorial();
}

// On a gamepad the button counts only while the confirm context is open, so a press outside it
// starts no move. Mouse and touch go straight through. CancelDestination follows the same rule.
void TaskINodeSkillableSkillMovePrepare::ValidateDestination()
{
    if (UI::ControllerManager::GetControllerType() != UI::ControllerManager::CONTROLLER_TYPE::GAMEPAD ||
        IsGamepadValidatingMove()) {
        DoValidateDestination();
    }
}

void TaskINodeSkillableSkillMovePrepare::DoValidateDestination()
{
    // Set before the routine starts, so that no hover or selection can change the chosen path
    // while the move is under way.
    moveStarted = true;
    StartBlackboxRoutine(StartMove());
}

// A price of 0 or less passes without asking the side; above that, the side must hold the selected
// price.
bool TaskINodeSkillableSkillMovePrepare::CanValidateMove() const
{
    return tacticalPointCastSelected <= 0 || Config::SearchNodePlayerConstraints::HasTacticalPoint(Side(), tacticalPointCastSelected);
}

void TaskINodeSkillableSkillMovePrepare::CancelDestination()
{
    if (UI::ControllerManager::GetControllerType() != UI::ControllerManager::CONTROLLER_TYPE::GAMEPAD ||
        IsGamepadValidatingMove()) {
        DoCancelDestination();
    }
}

// Takes back both the selection and the hover, but queues nothing for the base outlines. Labels
// are hidden before the map that lists them is emptied: the selected maps are cleared here, the
// hover maps inside the two marker calls further down.
void TaskINodeSkillableSkillMovePrepare::DoCancelDestination()
{
    DeactiveLumivell();
    HideHudSelected();
    HideHudHoverOpportunity();
    HideHudHoverCollectable();
    HideHudHover();
    Entities::INodeSkillable* unit = GetNodeSkillable();
    MeleeAggroMarker<Timelines::StepUISkillsAggroMeleeDisableShow>(unit ? unit->GetGridNode() : nullptr);
    hasMoveSelected = false;
    // With no selection left, hover updates, lines and distance labels work again.
    selectedNode = nullptr;
    AppendStep(std::make_shared<Timelines::StepUIBtnTouchCancelHide>());
    AppendStep(std::make_shared<Timelines::StepUIBtnTouchValidateHide>());
    HideHudSelectedOpportunity();
    HideHudSelectedCollectable();
    opportunityGridNodesWithAttackersSelected.clear();
    gridNodesWithCollectablesSelected.clear();
    AppendStep(std::make_shared<Timelines::StepHUDMoveOpportunityHide>());
    HideOpportunityGridNodes();
    HideCollectableGridNodes();
    HideFov();
    for (const auto& [enemy, cells] : turretsTarget) AppendStep(std::make_shared<Timelines::StepHUDINodeWarningHide>(enemy));
    for (const auto& [sniper, cells] : sorvethTargets) {
        AppendStep(std::make_shared<Timelines::StepHUDINodeTextInfoForceHide>(sniper));
    }
    HideSorvethTargetGridNodes();
    AppendStep(std::make_shared<Timelines::StepHUDCursorHide>());
    AppendStep(std::make_shared<Timelines::StepHUDTacticalPointCostHide>());
}

void TaskINodeSkillableSkillMovePrepare::Scan(Entities::NodeVexilProps* prop)
{
    StartBlackboxRoutine(StartScan(prop));
}

Brasswick::Engine::Routine TaskINodeSkillableSkillMovePrepare::StartMove()
{
    // Everything is taken before the first wait: running the execution replaces this task.
    Entities::INodeSkillable* unit = GetNodeSkillable();
    Data::ISkill* skill = GetSkill();
    if (!pathSelected) co_return;
    // The points are compared with the stored price once more at the moment of the move, so a
    // destination chosen earlier is not trusted to be affordable still.
    if (!Config::SearchNodePlayerConstraints::HasTacticalPoint(Side(), tacticalPointCastSelected)) {
        AddStepError();
        // An exact type test: a class derived from NodeForgewright would not get the line.
        if (unit && typeid(*unit) == typeid(Entities::NodeForgewright)) {
            const std::vector<std::string> lines{Brasswick::Engine::LocalizationManager::Translate(kTermNotEnoughPoints)};
            const std::string& line =
                lines[static_cast<std::size_t>(Brasswick::Engine::Random::Range(0, static_cast<int>(lines.size())))];
            auto text = std::make_shared<Timelines::StepHUDINodeTextInfoShow>(unit, kForbiddenLineDuration);
            text->SetLine1(line, Entities::ColorConstant::msgActionForbidden);
            AppendStep(text);
        }
        co_return;
    }
    Brasswick::Engine::Camera* camera = Brasswick::Engine::Camera::Main();
    Cindral::Scene::FmodExtensions::SafePlayOneShotAttached(camera ? camera->GetGameObject() : nullptr, kMoveSound);
    auto execution = std::make_shared<TaskINodeSkillableSkillMoveExecute>(unit, std::move(*pathSelected));
    // Moving the path out leaves the optional still holding a value, so it is reset; otherwise a
    // later test would take the emptied path for a real one.
    pathSelected.reset();
    co_yield Blackbox::BlackboxManager::Execute(std::move(execution));
    // Yielded after the execution, so the turn goes on once the move is over. It uses locals
    // alone, because the members may be gone by now.
    co_yield Blackbox::BlackboxManager::Execute(std::make_shared<TaskINodeSkillableSkillEnd>(unit, skill));
}

// Like StartMove, it copies the unit and the skill before the first yield. The scan task gets a
// null scanner when the unit is not exactly a NodeForgewright, and the end of the skill follows in
// either case.
Brasswick::Engine::Routine TaskINodeSkillableSkillMovePrepare::StartScan(Entities::NodeVexilProps* prop)
{
    Entities::INodeSkillable* unit = GetNodeSkillable();
    Data::ISkill* skill = GetSkill();
    Entities::NodeForgewright* scanner =
        unit && typeid(*unit) == typeid(Entities::NodeForgewright) ? dynamic_cast<Entities::NodeForgewright*>(unit) : nullptr;
    co_yield Blackbox::BlackboxManager::Execute(std::make_shared<Interactive::Tasks::TaskNodeVexilPropsScan>(prop, scanner));
    co_yield Blackbox::BlackboxManager::Execute(std::make_shared<TaskINodeSkillableSkillEnd>(unit, skill));
}

// Clears the scan marks, hover labels and outlines before drawing, so a repeated call does not
// stack them.
void TaskINodeSkillableSkillMovePrepare::ShowHudBase()
{
    HideScan();
    HideHudHoverOpportunity();
    HideHudHoverCollectable();
    HideBaseOutline();
    Entities::INodeSkillable* unit = GetNodeSkillable();
    // The free outline needs a base price under 1; the paid one needs a side with points and a
    // unit that may spend them. With a base price of 0, such a unit gets both outlines at 2 points
    // and just the free one at 0.
    const bool freeArea = baseOutlineMove && Utils::GetBaseTacticalPointCost(unit, GetSkill()) < 1;
    const bool paidArea = baseOutlineMoveAll && SidePoints() > 0 && unit && unit->CanUseTacticalPoint();
    if (freeArea || paidArea) {
        const Brasswick::Libraries::HUDLibrary* library = Brasswick::Libraries::HUDLibrary::Instance();
        const std::string material = library ? library->matAreaLine : std::string();
        // An absent library is passed over in silence, while a library without the material is
        // logged. In both cases the outlines are still queued, with an empty material name.
        if (library && material.empty()) {
            Brasswick::Engine::Log::Error("[TaskINodeSkillableSkillMovePrepare] HUDLibrary.matAreaLine: no material");
        }
        if (freeArea) {
            // The ids "B" for the free and "A" for the paid outline are what HideBaseOutline hides
            // by, so both places must agree.
            AppendStep(std::make_shared<Timelines::StepHUDLinesDraw>("B", baseOutlineMove->GetLines(), Entities::ColorConstant::defaultWorldColor,
                                                                     kOutlineWidth, glm::vec3(0.0f), material));
        }
        if (paidArea) {
            AppendStep(std::make_shared<Timelines::StepHUDLinesDraw>("A", baseOutlineMoveAll->GetLines(),
                                                                     Entities::ColorConstant::cognitionWorldColor, kOutlineWidth,
                                                                     glm::vec3(0.0f), material));
        }
    }
    ShowScan();
}

void TaskINodeSkillableSkillMovePrepare::HideBaseOutline()
{
    if (baseOutlineMove) AppendStep(std::make_shared<Timelines::StepHUDLinesHide>("B"));
    if (baseOutlineMoveAll) AppendStep(std::make_shared<Timelines::StepHUDLinesHide>("A"));
}

// Switches the objects on directly and not through queued steps, so the change shows at once and
// does not wait for the timeline. HideForbiddenGridNodes works the same way.
void TaskINodeSkillableSkillMovePrepare::ShowForbiddenGridNodes()
{
    HideForbiddenGridNodes();
    for (const auto& marker : forbiddenGridNodes) {
        if (Effects::VFX* effect = marker.Get()) effect->GetGameObject()->SetActive(true);
    }
}

void TaskINodeSkillableSkillMovePrepare::HideForbiddenGridNodes()
{
    for (const auto& marker : forbiddenGridNodes) {
        if (Effects::VFX* effect = marker.Get()) effect->GetGameObject()->SetActive(false);
    }
}

// Destroys the objects directly, with no step queued, so it can also run from the destructor.
void TaskINodeSkillableSkillMovePrepare::DestroyForbiddenGridNodes()
{
    for (const auto& marker : forbiddenGridNodes) {
        if (Effects::VFX* effect = marker.Get()) Brasswick::Engine::GameObject::Destroy(effect->GetGameObject());
    }
    forbiddenGridNodes.clear();
}

// Queues a hide for all that this task may have drawn, whether it is on screen or not. The label
// maps are read but not emptied; the hover maps are dropped by HideOpportunityGridNodes and
// HideCollectableGridNodes, which must therefore run later.
void TaskINodeSkillableSkillMovePrepare::HideHud()
{
    DeactiveLumivell();
    HideHudSelectedOpportunity();
    HideHudSelectedCollectable();
    AppendStep(std::make_shared<Timelines::StepHUDMoveOpportunityHide>());
    HideScan();
    HideHudHoverOpportunity();
    HideHudHoverCollectable();
    HideBaseOutline();
    HideHudHover();
    HideHudSelected();
    AppendStep(std::make_shared<Timelines::StepHUDTileGlitchesStop>());
    for (const auto& [enemy, cells] : turretsTarget) AppendStep(std::make_shared<Timelines::StepHUDINodeWarningHide>(enemy));
    for (const auto& [sniper, cells] : sorvethTargets) {
        AppendStep(std::make_shared<Timelines::StepHUDINodeTextInfoForceHide>(sniper));
    }
    HideSorvethTargetGridNodes();
    AppendStep(std::make_shared<Timelines::StepUIBtnTouchCancelHide>());
    AppendStep(std::make_shared<Timelines::StepUIBtnTouchValidateHide>());
}

// Empties the hover map along with the markers. Call HideHudHoverOpportunity first if labels are
// up, since it finds their owners in that map. Afterwards the next hover treats each attacker as
// new and labels it again. HideCollectableGridNodes pairs with HideHudHoverCollectable in the same
// way.
void TaskINodeSkillableSkillMovePrepare::HideOpportunityGridNodes()
{
    AppendDestroys(*this, vfxOpportunityGridNodes);
    opportunityGridNodesWithAttackersHover.clear();
}

void TaskINodeSkillableSkillMovePrepare::HideCollectableGridNodes()
{
    AppendDestroys(*this, vfxCollectGridNodes);
    gridNodesWithCollectablesHover.clear();
}

// No record is kept of which distance labels are up, so a hide is queued for each active enemy of
// the unit's player.
void TaskINodeSkillableSkillMovePrepare::HideFov()
{
    Entities::INodeSkillable* unit = GetNodeSkillable();
    if (!unit) return;
    for (Entities::INodeDestroyable* enemy : Config::SearchINodeDestroyableFactory::GetAllEnemyActive(unit->GetPlayer())) {
        AppendStep(std::make_shared<Timelines::StepHUDINodeDestroyableFOVDistanceHide>(enemy));
    }
}

void TaskINodeSkillableSkillMovePrepare::HideHudHoverOpportunity()
{
    for (const auto& [cell, attackers] : opportunityGridNodesWithAttackersHover) {
        for (Entities::INodeControllable* attacker : attackers) {
            AppendStep(std::make_shared<Timelines::StepHUDINodeTextInfoForceHide>(attacker));
        }
    }
}

void TaskINodeSkillableSkillMovePrepare::HideHudHoverCollectable()
{
    for (const auto& [cell, collectables] : gridNodesWithCollectablesHover) {
        for (Entities::INodeTacticalPointCollectable* collectable : collectables) {
            AppendStep(std::make_shared<Timelines::StepHUDINodeTextInfoForceHide>(collectable));
        }
    }
}

// The path line's id is the unit's name, which the selected path shares, so this also removes the
// line of a selection. For that reason OnHovered gets here only when nothing is selected. A
// preview of 0 points takes the pending price off the gauge.
void TaskINodeSkillableSkillMovePrepare::HideHudHover()
{
    AppendStep(std::make_shared<Timelines::StepHUDTacticalPointCostHide>());
    AppendStep(std::make_shared<Timelines::StepHUDCursorHide>());
    AppendStep(std::make_shared<Timelines::StepUICognitionPointsPreview>(Side(), 0));
    AppendStep(std::make_shared<Timelines::StepHUDLineHide>(Config::NodeName::Of(GetNodeSkillable())));
}

// Walks the hovered path from its start and marks, for each sniper, the first cell that sniper
// watches. On a path over A, B and C with a sniper watching B and C, only B is marked. The aims,
// lines and markers of the last call are taken away first, so each call redraws the whole picture.
void TaskINodeSkillableSkillMovePrepare::ShowSorvethTargets()
{
    for (const auto& [sniper, cells] : sorvethTargets) AppendStep(std::make_shared<Timelines::StepHUDINodeUnAimTarget>(sniper));
    HideSorvethTargetGridNodes();
    Entities::INodeSkillable* unit = GetNodeSkillable();
    const glm::vec3 centre = unit && unit->Get() ? unit->Get()->GetCenterOffset() : glm::vec3(0.0f);
    std::unordered_set<Entities::NodeVexilSorveth*> shown;
    if (pathHover) {
        std::string linePath;
        std::string markerPath;
        bool looked = false;
        for (GridNode* cell : pathHover->GetPath()) {
            for (const auto& [sniper, watched] : sorvethTargets) {
                // One line and one label per sniper: once shown, its later cells are passed over.
                if (shown.contains(sniper) || !watched.contains(cell)) continue;
                shown.insert(sniper);
                if (!looked) {
                    linePath = EffectTemplate(&Brasswick::Libraries::VFXLibrary::attackLine, "attackLine");
                    markerPath =
                        EffectTemplate(&Brasswick::Libraries::VFXLibrary::highlightGridNodeOpportunity, "highlightGridNodeOpportunity");
                    looked = true;
                }
                // Raised by the unit's centre offset, so the line points at where the unit's
                // middle would be and not at the floor.
                const glm::vec3 target = cell->Position() + centre;
                if (!linePath.empty()) {
                    const glm::vec3 from = sniper->GetCenterPosition();
                    auto line = std::make_shared<Blackbox::Steps::StepVFXPlay<Effects::VFXAttackLine>>(linePath, from, target - from);
                    // The step already has its effect before it is played, so the target can be
                    // set now and a reference kept. HideSorvethTargetGridNodes needs that
                    // reference to remove the line before or after its step has run.
                    if (Effects::VFXAttackLine* effect = line->GetVfx()) {
                        effect->SetTarget(target);
                        vfxSorvethAttackLines.emplace_back(effect);
                    }
                    AppendStep(line);
                }
                // Two snipers that first meet the path on the same cell share one marker, while
                // each keeps its own line and label.
                if (!vfxSorvethTargetGridNodes.contains(cell)) {
                    if (Effects::VFX* marker = Marker(markerPath, target, true)) vfxSorvethTargetGridNodes.emplace(cell, marker);
                }
                auto text = std::make_shared<Timelines::StepHUDINodeTextInfoShow>(sniper, -1.0f);
                text->SetLine1(Brasswick::Engine::LocalizationManager::Translate(kTermOverwatch), kWhite);
                AppendStep(text);
            }
        }
    }
    for (const auto& [sniper, cells] : sorvethTargets) {
        // Snipers that watch no cell of this path lose the label an earlier path may have given
        // them.
        if (!shown.contains(sniper)) AppendStep(std::make_shared<Timelines::StepHUDINodeTextInfoForceHide>(sniper));
    }
}

void TaskINodeSkillableSkillMovePrepare::HideSorvethTargetGridNodes()
{
    // The aim lines go at once; a queued play of one finds it gone and skips it.
    for (const auto& line : vfxSorvethAttackLines) {
        if (Effects::VFXAttackLine* effect = line.Get()) Brasswick::Engine::GameObject::DestroyImmediate(effect->GetGameObject());
    }
    vfxSorvethAttackLines.clear();
    // Unlike the lines, the cell markers go through queued steps.
    AppendDestroys(*this, vfxSorvethTargetGridNodes);
}

namespace {

// What differs between the last result shown and a new one: the items and cells that went and
// those that came, each in the order met.
template <class T>
struct Difference {
    std::vector<T*> goneItems;
    std::vector<T*> newItems;
    std::vector<Grids::GridNode*> goneCells;
    std::vector<Grids::GridNode*> newCells;
};

// Starts with everything old counted as gone, then strikes out each match found in the new result;
// what finds no match is new. Old cells A and B against new cells B and C give A as gone and C as
// new. Items are compared over all cells together, so an attacker that moves from cell A to cell C
// is neither gone nor new and keeps its label.
template <class T>
Difference<T> DifferenceOf(const TaskINodeSkillableSkillMovePrepare::ByCell<T>& old,
                           const TaskINodeSkillableSkillMovePrepare::ByCell<T>& now)
{
    Difference<T> result;
    for (const auto& [cell, items] : old) {
        result.goneCells.push_back(cell);
        for (T* item : items) result.goneItems.push_back(item);
    }
    for (const auto& [cell, items] : now) {
        if (auto at = std::find(result.goneCells.begin(), result.goneCells.end(), cell); at != result.goneCells.end()) {
            result.goneCells.erase(at);
        } else {
            result.newCells.push_back(cell);
        }
        for (T* item : items) {
            if (auto at = std::find(result.goneItems.begin(), result.goneItems.end(), item); at != result.goneItems.end()) {
                result.goneItems.erase(at);
            } else {
                result.newItems.push_back(item);
            }
        }
    }
    return result;
}

const Brasswick::Engine::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
const Brasswick::Engine::Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};
constexpr float kPathWidth = 4.0f;
constexpr const char* kTermOpportunity = "HUD/ActionOpportunity";
constexpr const char* kTermGainCognition = "Effects/HUD_Gain_Cognition";
constexpr const char* kTermCognitionFull = "Effects/HUD_Error_Cognition_Full";

// An empty name comes back both without a library, in silence, and with a library that has no
// material, with an error. ShowPath hands the name on as it is.
std::string PathMaterial()
{
    const Brasswick::Libraries::HUDLibrary* library = Brasswick::Libraries::HUDLibrary::Instance();
    if (!library) return {};
    if (library->matPathLine.empty()) {
        Brasswick::Engine::Log::Error("[TaskINodeSkillableSkillMovePrepare] HUDLibrary.matPathLine: no material");
    }
    return library->matPathLine;
}

// Null when any level of the save is absent; ShowCognitionTutorial takes that as nothing to show.
Saves::SaveDataStarholdStory::TutorialStatePtr MoveCognitionState()
{
    const Saves::SaveState* state = Saves::SaveManager::Get();
    if (!state || !state->dataStarhold || !state->dataStarhold->story) return nullptr;
    return state->dataStarhold->story->tutoBattleSelectMoveCognition;
}

// Puts saved input contexts back once; nothing when none are held.
void Restore(TaskINodeSkillableSkillMovePrepare::SavedContexts& saved)
{
    if (!saved.held) return;
    // The flag and the list are cleared before the contexts are set, so a further call, even one
    // made from inside SetAllContexts, finds nothing to put back. Without an input manager the
    // saved list is simply dropped.
    saved.held = false;
    std::vector<Brasswick::Input::InputContext*> list;
    list.swap(saved.list);
    if (Brasswick::Input::InputManager::IsInitialized()) Brasswick::Input::InputManager::SetAllContexts(list);
}

} // namespace

// The later test wins: default for a free path, the cognition colour for a paid one, red under
// threat, grey when the price cannot be paid. A threatened path priced at 1 is red while the side
// has the point and grey once it does not.
Brasswick::Engine::Color TaskINodeSkillableSkillMovePrepare::PathColor(const ByCell<Entities::INodeControllable>& threats,
                                                                       int cost, bool hover) const
{
    Brasswick::Engine::Color color = Entities::ColorConstant::defaultWorldColor;
    // While a destination is selected the hover's threat map is no longer updated, so a hover is
    // then coloured without it.
    const bool threatened = !threats.empty() && !(hover && selectedNode);
    if (threatened) color = kRed;
    if (cost > 0) {
        if (!threatened) color = Entities::ColorConstant::cognitionWorldColor;
        if (!Config::SearchNodePlayerConstraints::HasTacticalPoint(Side(), cost)) color = kGrey;
    }
    return color;
}

// Draws the cursor and, on request, the line. Index 0 is the hover and 1 the selection, so both
// cursors can stand at the same time. The line has one id per unit, which is why a hover beside a
// selection asks for none: it would replace the selected line.
void TaskINodeSkillableSkillMovePrepare::ShowPath(const Grids::GridPath& path, GridNode* at, const Brasswick::Engine::Color& color,
                                                  int index, bool line)
{
    Entities::INodeSkillable* unit = GetNodeSkillable();
    Entities::Node* node = unit ? unit->Get() : nullptr;
    const glm::vec3 offset = node ? node->GetCenterOffset() : glm::vec3(0.0f);
    const std::vector<glm::vec3> points = path.GetVectorPathForDisplay().value_or(std::vector<glm::vec3>());
    const std::vector<GridNode*>& cells = path.GetPath();
    glm::vec3 lookAt = at->Position() + offset;
    if (points.size() > 1) {
        // The cursor looks along the last step: with the last two cells at x 4 and 5, the look
        // point lies at x 6, plus the offset. This needs two cells, which both callers ensure by
        // refusing shorter paths.
        lookAt += cells[cells.size() - 1]->Position() - cells[cells.size() - 2]->Position();
    } else if (GridNode* own = unit ? unit->GetGridNode() : nullptr) {
        // Without a drawable path, the direction from the unit's own cell stands in for the last
        // step.
        lookAt += at->Position() - own->Position();
    }
    auto cursor = std::make_shared<Timelines::StepHUDCursorShow>(unit ? unit->GetNodeRenderer() : nullptr, lookAt, true, false,
                                                                 at->Position(), offset,
                                                                 static_cast<float>(unit ? unit->GetSize() : 1), color);
    cursor->SetIndex(index);
    AppendStep(cursor);
    if (!line) return;
    const std::string id = Config::NodeName::Of(unit);
    if (points.size() > 1) {
        AppendStep(std::make_shared<Timelines::StepHUDLineDraw>(id, points, color, kPathWidth, offset, PathMaterial(), unit));
    } else {
        AppendStep(std::make_shared<Timelines::StepHUDLineHide>(id));
    }
}

// Judges by the cell where the hovered path ends, not by the cells it crosses. Each warning is
// hidden before it may be shown, so those of an earlier path do not linger. It serves a selection
// too, because the hovered path ends at the destination when it is picked.
void TaskINodeSkillableSkillMovePrepare::ShowTurretWarnings()
{
    GridNode* last = pathHover ? pathHover->GetLast() : nullptr;
    for (const auto& [enemy, cells] : turretsTarget) {
        AppendStep(std::make_shared<Timelines::StepHUDINodeWarningHide>(enemy));
        if (last && cells.contains(last)) AppendStep(std::make_shared<Timelines::StepHUDINodeWarningShow>(enemy));
    }
}

void TaskINodeSkillableSkillMovePrepare::ShowPathHover()
{
    if (!pathHover || pathHover->GetPath().size() < 2 || !hoveredNode) return;
    ShowPath(*pathHover, hoveredNode, PathColor(opportunityGridNodesWithAttackersHover, tacticalPointCastHover, true), 0,
             !selectedNode);
    // The warnings and sniper lines on screen belong to the selected destination, so a hover
    // elsewhere leaves them alone.
    if (selectedNode) return;
    ShowTurretWarnings();
    ShowSorvethTargets();
}

void TaskINodeSkillableSkillMovePrepare::ShowPathSelected()
{
    if (!pathSelected || pathSelected->GetPath().size() < 2 || !selectedNode) return;
    ShowPath(*pathSelected, selectedNode, PathColor(opportunityGridNodesWithAttackersSelected, tacticalPointCastSelected, false),
             1, true);
    ShowTurretWarnings();
    ShowSorvethTargets();
}

// A price under 1 or a null cell removes the label at that index, so the price of an earlier path
// does not remain. A price of 2 is shown as -2, in white when the side can pay it and in red when
// it cannot.
void TaskINodeSkillableSkillMovePrepare::ShowCost(GridNode* at, int cost, int index)
{
    if (cost < 1 || !at) {
        AppendStep(std::make_shared<Timelines::StepHUDTacticalPointCostHide>(index));
        return;
    }
    const bool payable = Config::SearchNodePlayerConstraints::HasTacticalPoint(Side(), cost);
    auto label = std::make_shared<Timelines::StepHUDTacticalPointCostShow>(at->Position(), -cost, payable ? kWhite : kRed);
    label->SetIndex(index);
    AppendStep(label);
}

void TaskINodeSkillableSkillMovePrepare::ShowHudHover()
{
    ShowCost(hoveredNode, tacticalPointCastHover, 0);
    // The points preview and the distance labels belong to the selection while there is one; the
    // hover then adds no more than its own price.
    if (selectedNode) return;
    AppendStep(std::make_shared<Timelines::StepUICognitionPointsPreview>(Side(), tacticalPointCastHover));
    ShowFov(hoveredNode);
}

// Expects the selected cell, path and price to be set already. OnSelected calls it for a new
// destination, and Initialize calls it to draw a kept one again.
void TaskINodeSkillableSkillMovePrepare::ShowHudSelected()
{
    AppendStep(std::make_shared<Timelines::StepUIBtnTouchCancelShow>());
    AppendStep(std::make_shared<Timelines::StepUIBtnTouchValidateShow>());
    ShowCost(selectedNode, tacticalPointCastSelected, 1);
    ShowFov(selectedNode);
    AppendStep(std::make_shared<Timelines::StepUICognitionPointsPreview>(Side(), tacticalPointCastSelected));
    ShowPathSelected();
    hasMoveSelected = true;
}

// Index 1 keeps the hover's cursor and price out of this, but the line id is shared, so the
// hovered line goes as well. OnSelected therefore calls it before it draws the new path.
void TaskINodeSkillableSkillMovePrepare::HideHudSelected()
{
    AppendStep(std::make_shared<Timelines::StepHUDMoveValidateHide>());
    AppendStep(std::make_shared<Timelines::StepHUDTacticalPointCostHide>(1));
    AppendStep(std::make_shared<Timelines::StepHUDCursorHide>(1));
    AppendStep(std::make_shared<Timelines::StepUICognitionPointsPreview>(Side(), 0));
    AppendStep(std::make_shared<Timelines::StepHUDLineHide>(Config::NodeName::Of(GetNodeSkillable())));
}

// Walks the selected map, so it must run before that map is cleared.
void TaskINodeSkillableSkillMovePrepare::HideHudSelectedOpportunity()
{
    for (const auto& [cell, attackers] : opportunityGridNodesWithAttackersSelected) {
        for (Entities::INodeControllable* attacker : attackers) {
            AppendStep(std::make_shared<Timelines::StepHUDINodeTextInfoForceHide>(attacker));
        }
    }
}

void TaskINodeSkillableSkillMovePrepare::HideHudSelectedCollectable()
{
    for (const auto& [cell, collectables] : gridNodesWithCollectablesSelected) {
        for (Entities::INodeTacticalPointCollectable* collectable : collectables) {
            AppendStep(std::make_shared<Timelines::StepHUDINodeTextInfoForceHide>(collectable));
        }
    }
}

// Takes away the scan marks and the hover labels; the area outlines stay drawn.
void TaskINodeSkillableSkillMovePrepare::HideHudBase()
{
    HideScan();
    HideHudHoverOpportunity();
    HideHudHoverCollectable();
}

// The entry leaves the map now, while the object goes when its queued step runs. A marker whose
// object is already gone just loses its entry.
void TaskINodeSkillableSkillMovePrepare::DestroyGoneMarkers(const std::vector<GridNode*>& cells,
                                                            std::unordered_map<GridNode*, Brasswick::Engine::ObjectRef<Effects::VFX>>& markers)
{
    for (GridNode* cell : cells) {
        auto found = markers.find(cell);
        if (found == markers.end()) continue;
        if (Effects::VFX* effect = found->second.Get()) {
            AppendStep(std::make_shared<Blackbox::Steps::StepGameObjectDestroy>(effect->GetGameObject()));
        }
        markers.erase(found);
    }
}

void TaskINodeSkillableSkillMovePrepare::ShowNewMarkers(const std::vector<GridNode*>& cells,
                                                        std::unordered_map<GridNode*, Brasswick::Engine::ObjectRef<Effects::VFX>>& markers,
                                                        std::string Brasswick::Libraries::VFXLibrary::*field, const char* name)
{
    std::string path;
    bool looked = false;
    for (GridNode* cell : cells) {
        // Hover and selection share these marker maps, so selecting a cell that is already
        // previewed reuses the markers on its path.
        if (markers.contains(cell)) continue;
        if (!looked) {
            path = EffectTemplate(field, name);
            looked = true;
        }
        if (path.empty()) return;
        // Made by a play step that is never queued: the marker shows now, not when the
        // timeline reaches it, so it keeps up with the pointer.
        Blackbox::Steps::StepVFXPlay<Effects::VFX> play(path, cell->Position());
        Effects::VFX* effect = play.GetVfx();
        if (!effect) continue;
        effect->GetGameObject()->SetActive(true);
        // The local step ends with each pass of the loop, so the map entry is what lets this task
        // find the marker again and destroy it.
        markers.emplace(cell, effect);
    }
}

// Serves hover and selection, each with a stored map of its own. Steps for labels and markers are
// queued just for what changed, so an attacker common to two paths is not hidden and shown again
// as the pointer moves.
void TaskINodeSkillableSkillMovePrepare::UpdateOpportunity(ByCell<Entities::INodeControllable>& stored,
                                                           const ByCell<Entities::INodeControllable>& attackers, GridNode* at)
{
    // Worked out before the stored map is overwritten on the next line; afterwards there would be
    // no old result to compare with.
    const Difference<Entities::INodeControllable> difference = DifferenceOf(stored, attackers);
    stored = attackers;
    for (Entities::INodeControllable* gone : difference.goneItems) {
        AppendStep(std::make_shared<Timelines::StepHUDINodeTextInfoForceHide>(gone));
    }
    if (!difference.newItems.empty()) {
        const std::string text = Boot::I2LocalizationManager::TranslateAndFormat(kTermOpportunity);
        for (Entities::INodeControllable* attacker : difference.newItems) {
            auto label = std::make_shared<Timelines::StepHUDINodeTextInfoShow>(attacker, -1.0f);
            label->SetLine1(text, kRed);
            AppendStep(label);
        }
    }
    if (attackers.empty() || !at) {
        AppendStep(std::make_shared<Timelines::StepHUDMoveOpportunityHide>());
    } else {
        AppendStep(std::make_shared<Timelines::StepHUDMoveOpportunityShow>(at->Position()));
    }
    DestroyGoneMarkers(difference.goneCells, vfxOpportunityGridNodes);
    ShowNewMarkers(difference.newCells, vfxOpportunityGridNodes, &Brasswick::Libraries::VFXLibrary::highlightGridNodeOpportunity,
                   "highlightGridNodeOpportunity");
}

// Works like UpdateOpportunity, with the matching threat map as an extra input. That map must
// already be up to date, because it decides which of the gone labels are kept.
void TaskINodeSkillableSkillMovePrepare::UpdateCollectable(ByCell<Entities::INodeTacticalPointCollectable>& stored,
                                                           const ByCell<Entities::INodeTacticalPointCollectable>& collectables,
                                                           const ByCell<Entities::INodeControllable>& threats, bool hover)
{
    const Difference<Entities::INodeTacticalPointCollectable> difference = DifferenceOf(stored, collectables);
    stored = collectables;
    for (Entities::INodeTacticalPointCollectable* gone : difference.goneItems) {
        // An enemy that still threatens keeps its threat label.
        if (!InOpportunityInfo(threats, gone)) AppendStep(std::make_shared<Timelines::StepHUDINodeTextInfoForceHide>(gone));
    }
    // The full-gauge text is for hovers alone, and the gauge is asked about only when there is a
    // new label to write. Labels already on screen keep the text they got.
    const bool full = hover && !difference.newItems.empty() && Config::SearchNodePlayerConstraints::IsCognitionGaugeFull();
    for (Entities::INodeTacticalPointCollectable* collectable : difference.newItems) {
        // The points go in as an argument: only the term's own translation is formatted.
        const std::string text =
            Boot::I2LocalizationManager::TranslateAndFormat(full ? kTermCognitionFull : kTermGainCognition, {collectable->GetTacticalPoint()});
        auto label = std::make_shared<Timelines::StepHUDINodeTextInfoShow>(collectable, -1.0f);
        if (!hover && dynamic_cast<Entities::INodeDestroyable*>(collectable)) {
            label->SetLine2(text, Entities::ColorConstant::cognitionUIColor);
        } else {
            label->SetLine1(text, Entities::ColorConstant::cognitionUIColor);
        }
        AppendStep(label);
    }
    DestroyGoneMarkers(difference.goneCells, vfxCollectGridNodes);
    ShowNewMarkers(difference.newCells, vfxCollectGridNodes, &Brasswick::Libraries::VFXLibrary::highlightGridNodeCollect,
                   "highlightGridNodeCollect");
}

void TaskINodeSkillableSkillMovePrepare::UpdateOpportunityHover(const ByCell<Entities::INodeControllable>& attackers)
{
    // Leaves the stored map as it was when the destination was picked. UpdateCollectableHover does
    // the same, so the two hover maps stay in step.
    if (selectedNode) return;
    UpdateOpportunity(opportunityGridNodesWithAttackersHover, attackers, hoveredNode);
}

void TaskINodeSkillableSkillMovePrepare::UpdateOpportunitySelected(const ByCell<Entities::INodeControllable>& attackers)
{
    UpdateOpportunity(opportunityGridNodesWithAttackersSelected, attackers, selectedNode);
}

void TaskINodeSkillableSkillMovePrepare::UpdateCollectableHover(const ByCell<Entities::INodeTacticalPointCollectable>& collectables)
{
    if (selectedNode) return;
    UpdateCollectable(gridNodesWithCollectablesHover, collectables, opportunityGridNodesWithAttackersHover, true);
}

void TaskINodeSkillableSkillMovePrepare::UpdateCollectableSelected(const ByCell<Entities::INodeTacticalPointCollectable>& collectables)
{
    UpdateCollectable(gridNodesWithCollectablesSelected, collectables, opportunityGridNodesWithAttackersSelected, false);
}

// The map holds controllable units, so the node is cast to that type before pointers are compared.
// A node that is not controllable cannot be an attacker and gives false straight away.
bool TaskINodeSkillableSkillMovePrepare::InOpportunityInfo(const ByCell<Entities::INodeControllable>& map, Entities::INode* node)
{
    auto* unit = dynamic_cast<Entities::INodeControllable*>(node);
    if (!unit) return false;
    for (const auto& [cell, attackers] : map) {
        if (std::find(attackers.begin(), attackers.end(), unit) != attackers.end()) return true;
    }
    return false;
}

// Takes the old distance labels off first, and stops there when no cell is hovered. The targets
// are looked up for the given cell, while the distances start from the hovered cell, raised by the
// unit's centre offset.
void TaskINodeSkillableSkillMovePrepare::ShowFov(GridNode* cell)
{
    HideFov();
    if (!hoveredNode) return;
    Entities::INodeSkillable* unit = GetNodeSkillable();
    Entities::Node* node = unit ? unit->Get() : nullptr;
    const glm::vec3 from = hoveredNode->Position() + (node ? node->GetCenterOffset() : glm::vec3(0.0f));
    for (const Utils::TargetSkillables& record : Utils::GetTargetSkillables(unit, mainSkills, cell)) {
        if (!record.target) continue;
        const float distance = Exploration::BattleGameplayConfig::GetDistance(from, record.target->GetCenterPosition());
        AppendStep(std::make_shared<Timelines::StepHUDINodeDestroyableFOVDistanceShow>(record.target, distance, true, *record.skills));
    }
}

void TaskINodeSkillableSkillMovePrepare::ShowScan()
{
    Entities::INodeSkillable* unit = GetNodeSkillable();
    // An exact type test, repeated in HideScan, so the unit that may draw the marks is also the
    // one that removes them.
    if (!unit || typeid(*unit) != typeid(Entities::NodeForgewright)) return;
    Grids::Grid* grid = WalkingGrid();
    const std::vector<GridNode*> own = unit->GetGridNodes(unit->GetGridNode());
    std::string path;
    bool looked = false;
    for (Entities::NodeVexilProps* prop : Config::SearchNodeVexilPropsFactory::GetAllNotScanned()) {
        // A prop without a life of its own yet counts as active.
        auto* destroyable = dynamic_cast<Entities::INodeDestroyable*>(prop);
        if (!prop || (destroyable && !Config::SearchINodeDestroyableConstraints::Active(destroyable))) continue;
        bool standing = false;
        for (const auto& point : prop->hackPositions) {
            const Brasswick::Engine::Transform* transform = point.Get();
            GridNode* cell = transform && grid ? grid->GetNode(transform->Position()) : nullptr;
            if (!cell) continue;
            // Tested before the walkable check, so a position on a cell the unit occupies counts
            // even if that cell is not walkable.
            if (std::find(own.begin(), own.end(), cell) != own.end()) standing = true;
            if (!cell->Walkable()) continue;
            if (!looked) {
                path = EffectTemplate(&Brasswick::Libraries::VFXLibrary::highlightGridNodeScanGreen, "highlightGridNodeScanGreen");
                looked = true;
            }
            // Goes on to the next position instead of leaving: without a template, the standing
            // flag is still worked out and the prop's scan step is still queued.
            if (path.empty()) continue;
            auto mark = std::make_shared<Blackbox::Steps::StepVFXPlay<Effects::VFX>>(path, cell->Position());
            // The reference is kept on the prop and not in this task, and HideScan looks for it
            // there.
            if (Effects::VFX* effect = mark->GetVfx()) prop->vfxHackGridNode.emplace_back(effect);
            AppendStep(mark);
        }
        AppendStep(std::make_shared<Timelines::StepNodeVexilPropsScanShow>(prop, standing));
    }
}

void TaskINodeSkillableSkillMovePrepare::HideScan()
{
    Entities::INodeSkillable* unit = GetNodeSkillable();
    if (!unit || typeid(*unit) != typeid(Entities::NodeForgewright)) return;
    for (Entities::NodeVexilProps* prop : Config::SearchNodeVexilPropsFactory::GetAllNotScanned()) {
        if (!prop) continue;
        AppendStep(std::make_shared<Timelines::StepNodeVexilPropsScanHide>(prop));
        for (const auto& mark : prop->vfxHackGridNode) {
            if (Effects::VFX* effect = mark.Get()) {
                AppendStep(std::make_shared<Blackbox::Steps::StepGameObjectDestroy>(effect->GetGameObject()));
            }
        }
        // Emptied at once although the destroy steps are still queued, so a ShowScan right after
        // this starts with a fresh list.
        prop->vfxHackGridNode.clear();
    }
}

// Shown for a destination with a price, as long as the tutorial's saved state has not ended. The
// popup is queued as a step, so the input is locked when the popup starts and not when this method
// runs.
void TaskINodeSkillableSkillMovePrepare::ShowCognitionTutorial()
{
    // A free move teaches nothing about points, so a price under 1 ends here.
    if (tacticalPointCastSelectedNextMove < 1) return;
    const auto state = MoveCognitionState();
    if (!state || state->isEnded) return;
    const Entities::StoryLibrary* library = Entities::StoryLibrary::Instance();
    const auto dialog = library ? library->tutoBattleSelectMoveCognition : nullptr;
    // The callbacks may run after this task has been replaced, so they hold the saved contexts
    // through a shared pointer and do not capture the task.
    std::shared_ptr<SavedContexts> saved = contexts;
    // Whether this popup locked the input: only then does its end lift the lock, so a second
    // popup declined while the first is open leaves the first's lock alone.
    auto locked = std::make_shared<bool>(false);
    using Popup = Timelines::StepUITutorialPopup;
    auto popup = std::make_shared<Popup>(Popup::POSITION::MIDDLE, dialog ? dialog->messages : std::vector<Popup::Message>(),
                                         state, [saved, locked] {
                                             if (*locked) Restore(*saved);
                                         });
    // Input is locked only when the popup really opens (its state may have ended between two
    // quick selections), and a list still waiting to go back is never overwritten. The popup's
    // end callback lifts the lock.
    popup->SetStepStarted([state, saved, locked] {
        if (state->isEnded || !Brasswick::Input::InputManager::IsInitialized()) return;
        *locked = true;
        if (!saved->held) {
            // Taken before the empty contexts are set below; afterwards the list would hold those
            // instead of the player's own.
            saved->list = Brasswick::Input::InputManager::GetAllContexts();
            saved->held = true;
        }
        Brasswick::Input::InputManager::SetContext<Brasswick::Input::InputContextNone>(0);
        Brasswick::Input::InputManager::SetContext<Brasswick::Input::InputContextNone>(1);
    });
    AppendStep(popup);
}

// Gives the input back without waiting for the popup's end callback. Restore works once per saved
// list, so the two may come in either order.
void TaskINodeSkillableSkillMovePrepare::TutoMoveEnd()
{
    Restore(*contexts);
}

} // namespace Cindral::Dungeon::UnitTurn::Tasks
