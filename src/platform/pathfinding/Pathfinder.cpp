/*
 * Keeps graphs in fixed slots and runs scans, queued updates and path requests over them. A
 * request snaps its points to nodes with GetNearest, hands them to the shared search object, then
 * fills in the caller's path, with failures going through SetError. A flood is computed once and
 * can then be traced many times without another search. The slot number doubles as the graph's
 * index and its mask bit, so slots and graph indices must change together.
 */
#include "platform/pathfinding/Pathfinder.h"

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/pathfinding/FloodPath.h"
#include "platform/pathfinding/GraphScan.h"
#include "platform/pathfinding/GridGraph.h"
#include "platform/pathfinding/IGraphScanSource.h"
#include "platform/pathfinding/PhysicsScanSource.h"
#include "platform/pathfinding/Path.h"

#include <glm/geometric.hpp>

#include <cstdio>
#include <limits>

namespace Brasswick::Engine {

namespace {

std::string PointText(const glm::vec3& p)
{
    char text[96];
    // Each %g takes at most 12 characters for a float, so the three numbers and their punctuation
    // fit well within 96.
    std::snprintf(text, sizeof text, "(%g, %g, %g)", p.x, p.y, p.z);
    return text;
}

float DistanceSquared(const glm::vec3& a, const glm::vec3& b)
{
    const glm::vec3 d = a - b;
    return glm::dot(d, d);
}

} // namespace

Pathfinder::Pathfinder() = default;

// Outside holders may keep graphs alive past this object, so they are removed properly here to set
// their index to -1. The active pointer is cleared here as well as in OnDestroy, so it can't
// dangle whichever runs.
Pathfinder::~Pathfinder()
{
    if (active == this) {
        active = nullptr;
    }
    RemoveAllGraphs();
}

void Pathfinder::Awake()
{
    if (!active) {
        active = this;
    }
    // In a running game the graphs are scanned from the scene's colliders unless a source was
    // given before the component woke.
    if (!scanSource) {
        // With no application running the source stays null, which the scans accept.
        if (Application* app = Application::Current()) {
            scanSource = std::make_shared<PhysicsScanSource>(app->Physics());
        }
    }
}

void Pathfinder::OnDestroy()
{
    if (active == this) {
        active = nullptr;
    }
}

void Pathfinder::Update()
{
    FlushGraphUpdates();
}

std::shared_ptr<GridGraph> Pathfinder::AddGridGraph(GridGraphSettings settings)
{
    const std::string problem = GridGraph::Validate(settings);
    if (!problem.empty()) {
        Log::Error("Pathfinder: grid graph '" + settings.name + "' refused: " + problem);
        return nullptr;
    }
    for (int index = 0; index < kMaxGraphs; ++index) {
        if (!slots[index]) {
            // The settings are moved only once a free slot is found; the error after the loop
            // still needs their name.
            auto graph = std::make_shared<GridGraph>(std::move(settings));
            graph->index = index;
            slots[index] = graph;
            return graph;
        }
    }
    Log::Error("Pathfinder: grid graph '" + settings.name + "' refused: all " + std::to_string(kMaxGraphs)
               + " graph slots are taken");
    return nullptr;
}

bool Pathfinder::RemoveGraph(const GridGraph* graph)
{
    // The range test must come before the slot access, since a removed graph has index -1. The
    // pointer comparison then turns away a graph that has a valid index in another Pathfinder.
    if (!graph || graph->index < 0 || graph->index >= kMaxGraphs || slots[graph->index].get() != graph) {
        return false;
    }
    const int index = graph->index;
    // The index is cleared before the reset, which may destroy the graph if this was its last
    // owner. After that `graph` may dangle, hence the local copy of the index.
    slots[index]->index = -1;
    slots[index].reset();
    return true;
}

void Pathfinder::RemoveAllGraphs()
{
    for (auto& slot : slots) {
        if (slot) {
            slot->index = -1;
            slot.reset();
        }
    }
}

std::vector<GridGraph*> Pathfinder::Graphs() const
{
    std::vector<GridGraph*> graphs;
    for (const auto& slot : slots) {
        if (slot) {
            graphs.push_back(slot.get());
        }
    }
    return graphs;
}

GridGraph* Pathfinder::GetGraph(int index) const
{
    return index >= 0 && index < kMaxGraphs ? slots[index].get() : nullptr;
}

GridGraph* Pathfinder::FindGraph(std::string_view name) const
{
    for (const auto& slot : slots) {
        if (slot && slot->Name() == name) {
            return slot.get();
        }
    }
    return nullptr;
}

void Pathfinder::Scan()
{
    for (const auto& slot : slots) {
        if (slot) {
            slot->Scan(scanSource.get());
        }
    }
}

std::unique_ptr<GraphScan> Pathfinder::ScanAsync()
{
    std::vector<std::shared_ptr<GridGraph>> graphs;
    for (const auto& slot : slots) {
        if (slot) {
            // Shared ownership is handed over, so a graph removed before the scan finishes stays
            // alive for it.
            graphs.push_back(slot);
        }
    }
    return std::make_unique<GraphScan>(std::move(graphs), scanSource);
}

void Pathfinder::UpdateGraphs(const GraphUpdateObject& update)
{
    pendingUpdates.push_back(update);
}

void Pathfinder::FlushGraphUpdates()
{
    // Updates applied here may queue more (a listener reacting); those wait for the next flush.
    std::vector<GraphUpdateObject> updates;
    updates.swap(pendingUpdates);
    for (const GraphUpdateObject& update : updates) {
        for (int index = 0; index < kMaxGraphs; ++index) {
            // The shift binds tighter than the &, so this tests bit `index`: a mask of 5 reaches
            // slots 0 and 2.
            if (slots[index] && (update.graphMask >> index & 1u)) {
                slots[index]->ApplyUpdate(update, scanSource.get());
            }
        }
    }
}

// Picks one candidate per graph allowed by the mask, then keeps the closest of them by straight
// distance, height included. A point outside a graph still gets a node from it; insideGraph tells
// the two cases apart.
NearestNodeResult Pathfinder::GetNearest(const glm::vec3& point, const NearestNodeConstraint& constraint) const
{
    NearestNodeResult best;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (int index = 0; index < kMaxGraphs; ++index) {
        GridGraph* graph = slots[index].get();
        if (!graph || !(constraint.graphMask >> index & 1u)) {
            continue;
        }
        GridGraphNode* candidate = &graph->ClampedNodeAt(point);
        // The clamped cell is accepted at once when it qualifies. Only an unwalkable one costs a
        // pass over every node of the graph, which may end with no candidate at all.
        if (constraint.walkableOnly && !candidate->Walkable()) {
            candidate = nullptr;
            float nearest = std::numeric_limits<float>::infinity();
            for (GridGraphNode& node : graph->Nodes()) {
                const float distance = DistanceSquared(node.Position(), point);
                if (node.Walkable() && distance < nearest) {
                    nearest = distance;
                    candidate = &node;
                }
            }
        }
        if (!candidate) {
            continue;
        }
        const float distance = DistanceSquared(candidate->Position(), point);
        // Strictly less, so on equal distances the graph in the lower slot wins.
        if (distance < bestDistance) {
            bestDistance = distance;
            best.node = candidate;
            best.position = candidate->Position();
            best.insideGraph = graph->Contains(point);
        }
    }
    return best;
}

// A failed path counts as done too, so callers have to check HasError before using the result. The
// graph and the snapped points are not reset here.
void Pathfinder::SetError(Path& path, std::string text) const
{
    path.error = std::move(text);
    path.nodes.clear();
    path.vectorPath.clear();
    path.totalCost = 0;
    path.done = true;
}

// Results of an earlier run are cleared first, so a path object can be computed again. Snapping
// starts from the original points, not from the effective ones that the previous run overwrote.
void Pathfinder::ComputePath(Path& path)
{
    path.nodes.clear();
    path.vectorPath.clear();
    path.error.clear();
    path.totalCost = 0;
    path.graph.reset();
    const NearestNodeResult start = GetNearest(path.originalStartPoint, path.nearestNodeConstraint);
    const NearestNodeResult end = GetNearest(path.originalEndPoint, path.nearestNodeConstraint);
    // Having a node is not enough, because GetNearest clamps points that lie outside; such
    // requests are refused rather than pulled to the border.
    if (!start.node || !start.insideGraph) {
        return SetError(path, "path start " + PointText(path.originalStartPoint) + " is off every graph of the mask");
    }
    if (!end.node || !end.insideGraph) {
        return SetError(path, "path end " + PointText(path.originalEndPoint) + " is off every graph of the mask");
    }
    if (start.node->Graph() != end.node->Graph()) {
        return SetError(path, "path start and end lie on different graphs");
    }
    GridGraph* graph = start.node->Graph();
    // The node list holds raw pointers into the graph, so the path takes a share in its ownership.
    // The lookup is valid because GetNearest returns nodes of slotted graphs only.
    path.graph = slots[graph->Index()];
    path.startPoint = start.position;
    path.endPoint = end.position;
    if (!search.FindPath(*graph, *start.node, *end.node, path, path.nodes, path.totalCost)) {
        return SetError(path, "no path from " + PointText(path.originalStartPoint) + " to "
                                  + PointText(path.originalEndPoint));
    }
    path.vectorPath.reserve(path.nodes.size());
    for (const GridGraphNode* node : path.nodes) {
        path.vectorPath.push_back(node->Position());
    }
    path.done = true;
}

// Follows the same steps as ComputePath but with a start only. The tables are emptied before
// snapping, so a failed flood leaves nothing that TraceFlood could follow.
void Pathfinder::ComputeFlood(FloodPath& flood)
{
    flood.error.clear();
    flood.startNode = nullptr;
    flood.costs.clear();
    flood.parents.clear();
    flood.reached.clear();
    flood.graph.reset();
    const NearestNodeResult start = GetNearest(flood.originalStartPoint, flood.nearestNodeConstraint);
    if (!start.node || !start.insideGraph) {
        return SetError(flood, "flood start " + PointText(flood.originalStartPoint) + " is off every graph of the mask");
    }
    GridGraph* graph = start.node->Graph();
    flood.graph = slots[graph->Index()];
    flood.startNode = start.node;
    flood.startPoint = start.position;
    search.Flood(*graph, *start.node, flood, flood.costs, flood.parents, flood.reached);
    flood.done = true;
}

// Runs no search: it finds the reached node closest to the point and follows parent links from
// there. If the flood went A, B, C and C is closest, the path's nodes are C, B, A.
Path Pathfinder::TraceFlood(const FloodPath& flood, const glm::vec3& point) const
{
    Path path(point, flood.originalStartPoint);
    path.nearestNodeConstraint = flood.nearestNodeConstraint;
    path.traversalProvider = flood.traversalProvider;
    // The flood's share keeps a removed graph's nodes alive, but routes over it are still refused.
    if (flood.HasError() || !flood.graph || flood.graph->IsRemoved() || flood.reached.empty()) {
        SetError(path, flood.HasError() ? "traced flood failed: " + flood.error : "traced flood was not computed or its graph is gone");
        return path;
    }
    GridGraphNode* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::infinity();
    // Scans all reached nodes, so time grows with the flood's size. The point itself may lie
    // outside the graph, unlike in ComputePath.
    for (GridGraphNode* node : flood.reached) {
        const float distance = DistanceSquared(node->Position(), point);
        if (distance < nearestDistance) {
            nearestDistance = distance;
            nearest = node;
        }
    }
    path.graph = flood.graph;
    // Taken from the flood's table rather than summed again over the route.
    path.totalCost = flood.CostTo(*nearest);
    // Ends when ParentOf gives null.
    for (GridGraphNode* at = nearest; at; at = flood.ParentOf(*at)) {
        path.nodes.push_back(at);
        path.vectorPath.push_back(at->Position());
    }
    path.startPoint = nearest->Position();
    path.endPoint = flood.startNode->Position();
    path.done = true;
    return path;
}

} // namespace Brasswick::Engine
