/*
 * Flies the drone along a path prepared beforehand, works at the node it reaches and, for some
 * nodes, flies it back to where it was attached. Execute drives the whole run: it resolves the
 * target, notes the old follow node, then runs Go for the outbound leg and GoBack for the return,
 * which calls Go again over a new path. The work at the node is handed to Go as a routine, so both
 * legs share one flight code. Pointers are tested again after yields, since nodes can vanish while
 * the routine is suspended.
 */
#include "tasks/attacks/TaskSkillOrbdroneAttachExecute.h"

#include "actions/ActionINodeDestroyableRevealLife.h"
#include "blackbox/StepCameraCenter.h"
#include "blackbox/StepFmodEventPlayOneShotAttached.h"
#include "blackbox/WaitUntilTimelineEmpty.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodeMovable.h"
#include "entities/INodePlayer.h"
#include "entities/INodePlayerExtensions.h"
#include "entities/Node.h"
#include "entities/NodeData.h"
#include "entities/NodeForgewright.h"
#include "entities/NodeOrbdrone.h"
#include "entities/NodeOrbdroneData.h"
#include "entities/NodeTraversalProvider.h"
#include "entities/StoryLibrary.h"
#include "framework/Libraries/VFXLibrary.h"
#include "framework/Utils/CustomWaitForNextFrame.h"
#include "framework/rendering/NodeRenderer3DModel.h"
#include "gameeffects/GameEffectINodeChangePosition.h"
#include "grid/Grid.h"
#include "grid/GridManager.h"
#include "grid/GridNode.h"
#include "grid/GridPath.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "saves/SaveDataStarholdStory.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/battle/TaskTutorialPopup.h"
#include "timelines/StepINodeMove.h"
#include "timelines/StepUITurnEntitiesRefresh.h"
#include "timelines/StepVFXPlay.h"
#include "vfx/VFX.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Cindral::Dungeon::Attacks::Tasks {

namespace {

using GRID = Grids::GridManager::GRID;

// Null when there is no grid manager, so callers test the grid before they look up a cell.
Grids::Grid* FlyingGrid()
{
    Grids::GridManager* manager = Battle::BattleManager::gridManager;
    return manager ? manager->GetGrid(GRID::Grid_Flying) : nullptr;
}

// The flying cell nearest the node's root cell.
Grids::GridNode* FlyingCellOf(Entities::Node* node)
{
    // The root cell's position is looked up again on the flying grid, because the node's own cell
    // may belong to another grid. A missing node, data, cell or grid gives null.
    const auto data = node ? node->GetNodeData() : nullptr;
    Grids::GridNode* root = data ? data->GetGridNode() : nullptr;
    Grids::Grid* grid = FlyingGrid();
    return root && grid ? grid->GetNode(root->Position()) : nullptr;
}

} // namespace

TaskSkillOrbdroneAttachExecute::TaskSkillOrbdroneAttachExecute(Entities::INodeSkillable* owner, Data::ISkill* skill,
                                                               std::shared_ptr<Grids::GridPath> gridPath, Entities::Node* follow)
    : TaskSkillOrbdroneExecute(owner, skill), gridPath(std::move(gridPath)), follow(follow)
{
}

float TaskSkillOrbdroneAttachExecute::FlightSpeed(float length, float ownSpeed)
{
    // The larger speed wins, which caps the time at kFlightSeconds. With an own speed of 5, a
    // length of 12 gives 12 / 1.5 = 8, so 8 is used; a length of 6 gives 4, so the drone keeps 5
    // and arrives in 1.2 s.
    return std::max(length / kFlightSeconds, ownSpeed);
}

Brasswick::Engine::Routine TaskSkillOrbdroneAttachExecute::Execute()
{
    // The target is held by reference and can be gone before the task starts; then nothing is
    // flown.
    if (!follow.Get()) co_return;
    ResolveFollow(follow.Get());
    co_yield TaskSkillOrbdroneExecute::Execute();
    if (!resolved || !nodeOrbdrone) co_return;
    const auto record = nodeOrbdrone->GetNodeOrbdroneData();
    Entities::NodeForgewright* owner = record ? record->Owner() : nullptr;
    if (!owner) co_return;
    // Read before the flight, because attaching to the new node replaces what the drone follows. A
    // drone that follows nothing returns to its owner's node instead.
    Entities::Node* followed = record->Follow();
    previousFollow = followed ? followed : owner->Get();
    co_yield Brasswick::Utils::CustomWaitForNextFrame();

    // Made before the yield: this compiler destroys twice a function object made inside a
    // co_yield expression.
    const CustomRoutine atNode = [this] { return CustomBehaviour(); };
    co_yield Go(gridPath, follow.Get(), atNode);
    // Go ends by waiting for the timeline, so the return is planned only after the outbound steps
    // and the work at the node have played.
    co_yield GoBack();

    AppendStep(std::make_shared<Timelines::StepUITurnEntitiesRefresh>());
    AppendStep(std::make_shared<Blackbox::Steps::StepCameraCenter>(Battle::BattleManager::ContainerCamera(), owner->GetCenterPosition(), 0.0f));
}

// Queues one leg: the start of the flight, the position change, the move along the points, then
// the end of the flight with the work to do there. Both legs come through here and differ only in
// path, node and work.
Brasswick::Engine::Routine TaskSkillOrbdroneAttachExecute::Go(const std::shared_ptr<Grids::GridPath>& flight, Entities::Node* node,
                                                              const CustomRoutine& work)
{
    if (!nodeOrbdrone) co_return;
    float offsetY = 0.0f;
    co_yield BeginFlight(offsetY);
    // The yield above let frames pass, so the drone is tested again before it is used.
    if (!nodeOrbdrone) co_return;

    // A missing path counts as length 0, which leaves the drone its own speed.
    const float speed = FlightSpeed(flight ? flight->GetDistance() : 0.0f, OwnSpeed());
    // The outbound path's start is where the drone set off: neither flight goes through it again.
    const std::vector<glm::vec3>* outbound = gridPath ? gridPath->GetVectorPath() : nullptr;
    const std::vector<glm::vec3>* along = flight ? flight->GetVectorPath() : nullptr;
    std::vector<glm::vec3> points;
    if (along) {
        for (const glm::vec3& point : *along) {
            if (outbound && !outbound->empty() && point == outbound->front()) continue;
            points.emplace_back(point.x, point.y + offsetY, point.z);
        }
    }
    // Taken before the points are moved into the step below, which leaves the vector unusable.
    // With no points left the drone's present position is the destination and no move step is
    // queued.
    const glm::vec3 destination = points.empty() ? nodeOrbdrone->GetPosition() : points.back();
    Apply(std::make_shared<Blackbox::GameEffects::GameEffectINodeChangePosition>(nodeOrbdrone, destination));
    if (!points.empty()) AppendStep(std::make_shared<Timelines::StepINodeMove>(nodeOrbdrone, std::move(points), speed, true));

    co_yield EndFlight(node, work);
    // Holds the caller until the queued steps have played; without it GoBack would plan its path
    // while the outbound leg was still running.
    co_yield Blackbox::WaitUntilTimelineEmpty::Default;
}

bool TaskSkillOrbdroneAttachExecute::CanGoBack() const
{
    // A unit on the player's side that is not collectable keeps the drone, so it gets no return
    // leg.
    const bool foe = nodeDestroyable && !Entities::INodePlayerExtensions::IsCindral(dynamic_cast<const Entities::INodePlayer*>(nodeDestroyable));
    return foe || nodeCollectable != nullptr;
}

Brasswick::Engine::Routine TaskSkillOrbdroneAttachExecute::GoBack()
{
    if (!CanGoBack() || !nodeOrbdrone) co_return;
    // The node may be gone (a disintegrated corpse): the return then starts where the drone is.
    Grids::GridNode* start = follow.Get() ? FlyingCellOf(follow.Get()) : nullptr;
    if (!start) {
        // Second choice for the start: the drone's own cell, carried over to the flying grid.
        Grids::GridNode* own = nodeOrbdrone->GetGridNode();
        Grids::Grid* grid = FlyingGrid();
        start = own && grid ? grid->GetNode(own->Position()) : nullptr;
    }
    auto back = std::make_shared<Grids::GridPath>(
        Grids::GridPath::CalculatePath(nodeOrbdrone->GetTraversalProvider(), FlyingGrid(), start, FlyingCellOf(previousFollow.Get())));
    // The first entry is where the drone already hovers. It goes before the modifiers run, so they
    // shape only the part still to be flown.
    back->RemoveFirst();
    back->ApplyModifiers(nodeOrbdrone->GetSeeker());
    // Left empty because the scan and the collecting belong to the outbound leg. It is a named
    // local since Go takes it by reference and reads it after suspending.
    const CustomRoutine nothing;
    co_yield Go(back, previousFollow.Get(), nothing);
}

Brasswick::Engine::Routine TaskSkillOrbdroneAttachExecute::CustomBehaviour()
{
    const Brasswick::Libraries::VFXLibrary* library = Brasswick::Libraries::VFXLibrary::Instance();
    Brasswick::Rendering::NodeRenderer3DModel* model = nodeOrbdrone ? nodeOrbdrone->Model() : nullptr;
    // Only the visual depends on these tests: without the library, the effect or the model, the
    // reveal and the collecting below still run.
    if (library && !library->orbdroneScanObject.empty() && model) {
        auto scan = std::make_shared<Blackbox::Steps::StepVFXPlay<Effects::VFX>>(library->orbdroneScanObject,
                                                                                 model->GetTransform()->Position());
        scan->SetParent(model->GetTransform());
        AppendStep(scan);
    }
    co_yield RevealLife();
    co_yield Collect(true);
}

Brasswick::Engine::Routine TaskSkillOrbdroneAttachExecute::RevealLife()
{
    // Ends without sound, action or tutorial when the target is no destroyable or cannot be
    // scanned; CustomBehaviour then goes on to Collect.
    if (!nodeDestroyable || !Entities::INodePlayerExtensions::IsScannable(dynamic_cast<Entities::INodePlayer*>(nodeDestroyable))) co_return;
    PlayScanSound();
    const Brasswick::Libraries::VFXLibrary* library = Brasswick::Libraries::VFXLibrary::Instance();
    if (library && !library->genericDebuffAdded.empty()) {
        AppendStep(std::make_shared<Blackbox::Steps::StepVFXPlay<Effects::VFX>>(library->genericDebuffAdded,
                                                                                nodeDestroyable->GetCenterPosition()));
    }
    // Outside the effect's test, so life is revealed even when no effect is set.
    AddAction(std::make_shared<Actions::ActionINodeDestroyableRevealLife>(nodeDestroyable, false));
    co_yield Task::Execute(Battle::Tasks::TaskTutorialPopup::FromStory(&Entities::StoryLibrary::tutoBattleVexilRevealLife,
                                                                       &Saves::SaveDataStarholdStory::tutoBattleVexilRevealLife,
                                                                       "tutoBattleVexilRevealLife"));
}

} // namespace Cindral::Dungeon::Attacks::Tasks
