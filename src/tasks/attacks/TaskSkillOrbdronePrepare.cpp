/*
 * Finds the drone behind a skill and supplies the flight work its aims share. SetOrbDrone follows
 * the skill to its item, the item's data and the drone node, and the other methods read that node,
 * so without it there is no flood and no preview. Flood searches the flying grid from the drone;
 * Trace then answers a destination from that result without a new search. ShowFlight and
 * HideFlight queue the preview steps, and Fly queues the camera, runs the execution and closes the
 * skill.
 */
#include "tasks/attacks/TaskSkillOrbdronePrepare.h"

#include "blackbox/StepCameraFollow.h"
#include "data/EquipmentBehaviourOrbdroneData.h"
#include "data/IEquipment.h"
#include "data/ISkill.h"
#include "data/Equipment.h"
#include "data/Skill.h"
#include "entities/ColorConstant.h"
#include "entities/INodeMovable.h"
#include "entities/NodeOrbdrone.h"
#include "entities/NodeTraversalProvider.h"
#include "grid/Grid.h"
#include "grid/GridManager.h"
#include "grid/GridNode.h"
#include "grid/GridPath.h"
#include "helpers/NodeName.h"
#include "platform/core/Log.h"
#include "platform/pathfinding/FloodPath.h"
#include "platform/pathfinding/Path.h"
#include "platform/pathfinding/Pathfinder.h"
#include "tasks/attacks/TaskSkillOrbdroneExecute.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/unitturn/TaskINodeSkillableSkillEnd.h"
#include "timelines/StepHUDCursorHide.h"
#include "timelines/StepHUDCursorShow.h"
#include "timelines/StepHUDLineDraw.h"
#include "timelines/StepHUDLineHide.h"
#include "ui/HUDLibrary.h"

#include <string>

namespace Cindral::Dungeon::Attacks::Tasks {

namespace {

using GRID = Grids::GridManager::GRID;

// Cursor and line both get this offset, so the previewed drone and its route are lifted by the
// same 1.5 units on y.
const glm::vec3 kFlightOffset{0.0f, 1.5f, 0.0f};
constexpr float kLineWidth = 4.0f;
constexpr float kCameraTolerance = 5.0f;

// The grid manager is looked up on each call and not kept; without one the result is null, which
// FlyingCell passes on as a null cell.
Grids::Grid* FlyingGrid()
{
    Grids::GridManager* manager = Battle::BattleManager::gridManager;
    return manager ? manager->GetGrid(GRID::Grid_Flying) : nullptr;
}

} // namespace

TaskSkillOrbdronePrepare::TaskSkillOrbdronePrepare() = default;

TaskSkillOrbdronePrepare::TaskSkillOrbdronePrepare(Entities::INodeSkillable* owner, Data::ISkill* skill)
    : TaskINodeSkillableSkillPrepare(owner, skill)
{
    SetOrbDrone();
}

TaskSkillOrbdronePrepare::~TaskSkillOrbdronePrepare() = default;

Brasswick::Engine::Routine TaskSkillOrbdronePrepare::Refresh()
{
    SetOrbDrone();
    co_return;
}

// Each link of the chain is tested for null, and all three fields are overwritten on every call,
// so a failed lookup leaves no drone from an earlier one behind.
void TaskSkillOrbdronePrepare::SetOrbDrone()
{
    Data::ISkill* skill = GetSkill();
    equipmentOrbdrone = skill ? skill->GetEquipment() : nullptr;
    const auto data = equipmentOrbdrone ? equipmentOrbdrone->GetData<Data::EquipmentBehaviourOrbdroneData>() : nullptr;
    nodeOrbdrone = data ? data->Orbdrone() : nullptr;
    orbdrone = nodeOrbdrone;
    // With no skill it returns silently and leaves the flag unset, so a later call that has a
    // skill but no drone can still report. Once set, the flag stays set, and repeated Refresh
    // calls add no further errors.
    if (nodeOrbdrone || errorReported || !skill) return;
    errorReported = true;
    TaskSkillOrbdroneExecute::ReportNoDrone(skill, equipmentOrbdrone);
}

Grids::GridNode* TaskSkillOrbdronePrepare::FlyingCell(const glm::vec3& point)
{
    Grids::Grid* grid = FlyingGrid();
    return grid ? grid->GetNode(point) : nullptr;
}

std::shared_ptr<Brasswick::Engine::FloodPath> TaskSkillOrbdronePrepare::Flood(Entities::INodeMovable* movable) const
{
    Brasswick::Engine::Pathfinder* pathfinder = Brasswick::Engine::Pathfinder::Active();
    Grids::GridNode* droneCell = nodeOrbdrone ? nodeOrbdrone->GetGridNode() : nullptr;
    // The drone's cell serves only for its position; the flood starts from the flying-grid cell at
    // that point, whichever grid the drone's own cell belongs to.
    Grids::GridNode* start = droneCell ? FlyingCell(droneCell->Position()) : nullptr;
    if (!pathfinder || !start) return nullptr;
    auto flood = std::make_shared<Brasswick::Engine::FloodPath>(start->Position());
    flood->nearestNodeConstraint.graphMask = Grids::GridManager::GetGraphMask(GRID::Grid_Flying);
    // A cell that is not walkable may also count as the nearest node, so the start is not moved to
    // a walkable neighbour.
    flood->nearestNodeConstraint.walkableOnly = false;
    flood->traversalProvider = movable ? movable->GetTraversalProvider() : nullptr;
    pathfinder->ComputeFlood(*flood);
    return flood;
}

std::shared_ptr<Grids::GridPath> TaskSkillOrbdronePrepare::Trace(const Brasswick::Engine::FloodPath* flood, const glm::vec3& point)
{
    Brasswick::Engine::Pathfinder* pathfinder = Brasswick::Engine::Pathfinder::Active();
    // Failure gives an empty path, not null, so callers can use the result without testing the
    // pointer.
    if (!pathfinder || !flood || !flood->StartNode()) return std::make_shared<Grids::GridPath>();
    Brasswick::Engine::Path tracer = pathfinder->TraceFlood(*flood, point);
    tracer.nearestNodeConstraint.graphMask = Grids::GridManager::GetGraphMask(GRID::Grid_Flying);
    tracer.traversalProvider = flood->traversalProvider;
    if (tracer.HasError()) return std::make_shared<Grids::GridPath>();
    auto traced = std::make_shared<Grids::GridPath>(FlyingGrid(), &tracer, nullptr, true);
    // The trace runs to the reached cell nearest the point; when that is not the point's own
    // cell, the flood never got there and the point is out of the drone's reach.
    if (traced->GetLast() != FlyingCell(point)) return std::make_shared<Grids::GridPath>();
    return traced;
}

void TaskSkillOrbdronePrepare::ShowFlight(const Grids::GridPath& path, const glm::vec3& at, std::optional<glm::vec3> lookAt)
{
    if (!nodeOrbdrone) return;
    AppendStep(std::make_shared<Timelines::StepHUDCursorShow>(nodeOrbdrone->GetNodeRenderer(), lookAt, false, false, at,
                                                              kFlightOffset, 1.0f, Entities::ColorConstant::defaultWorldColor));
    const std::vector<glm::vec3>* points = path.GetVectorPath();
    const Brasswick::Libraries::HUDLibrary* library = Brasswick::Libraries::HUDLibrary::Instance();
    // The line is registered under the drone's node name, the key HideFlight uses to remove it, so
    // the two must stay the same. A null point list becomes an empty one.
    AppendStep(std::make_shared<Timelines::StepHUDLineDraw>(Config::NodeName::Of(nodeOrbdrone), points ? *points : std::vector<glm::vec3>{},
                                                            Entities::ColorConstant::defaultWorldColor, kLineWidth, kFlightOffset,
                                                            library ? library->matPathLine : std::string(), nodeOrbdrone));
}

void TaskSkillOrbdronePrepare::HideFlight()
{
    AppendStep(std::make_shared<Timelines::StepHUDCursorHide>());
    AppendStep(std::make_shared<Timelines::StepHUDLineHide>(Config::NodeName::Of(nodeOrbdrone)));
}

Brasswick::Engine::Routine TaskSkillOrbdronePrepare::Fly(std::shared_ptr<TaskSkillOrbdroneExecute> execution,
                                                         std::shared_ptr<Blackbox::Steps::IStep> before)
{
    // Without a drone only the camera step is left out; the execution and the skill's end still
    // run.
    if (nodeOrbdrone) {
        AppendStep(std::make_shared<Blackbox::Steps::StepCameraFollow>(Battle::BattleManager::ContainerCamera(),
                                                                       nodeOrbdrone->GetTransform(), 0.0f, kCameraTolerance));
    }
    if (before) AppendStep(std::move(before));
    co_yield Task::Execute(execution);
    // Yielded after the execution, so the skill ends once the flight is over and not while the
    // drone is still moving.
    co_yield Task::Execute(std::make_shared<UnitTurn::Tasks::TaskINodeSkillableSkillEnd>(GetNodeSkillable(), GetSkill()));
}

} // namespace Cindral::Dungeon::Attacks::Tasks
