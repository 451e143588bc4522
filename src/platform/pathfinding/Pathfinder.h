#pragma once

#include "platform/pathfinding/GraphSearch.h"
#include "platform/pathfinding/GraphUpdateObject.h"
#include "platform/pathfinding/GridGraphSettings.h"
#include "platform/pathfinding/NearestNodeConstraint.h"
#include "platform/pathfinding/NearestNodeResult.h"
#include "platform/scene/Component.h"

#include <glm/vec3.hpp>

#include <array>
#include <memory>
#include <string_view>
#include <vector>

namespace Brasswick::Engine {

class FloodPath;
class GraphScan;
class GridGraph;
class IGraphScanSource;
class Path;

// The path-finding service: a scene component holding up to 32 grid graphs (graph i answers
// to mask bit i), the scan source they read the world through, and the queue of graph
// updates, which it applies in its Update (the frame after they were queued) or on Flush.
// The first one to awake in a scene becomes Active() until it is destroyed.
// Every request is computed at once, on the caller's frame; bad requests come back with
// an error text, never an exception.
class Pathfinder : public Component {
public:
    static constexpr int kMaxGraphs = 32;

    Pathfinder();
    ~Pathfinder() override;

    static Pathfinder* Active() { return active; }

    // Takes the lowest free slot. Null, with an error logged, for unusable settings or when
    // all 32 slots are taken.
    std::shared_ptr<GridGraph> AddGridGraph(GridGraphSettings settings);
    // The graph leaves its slot (its Index becomes -1); holders of it keep a dead graph that
    // no request will use. False when it is not one of ours.
    bool RemoveGraph(const GridGraph* graph);
    void RemoveAllGraphs();
    // Live graphs, in slot order.
    std::vector<GridGraph*> Graphs() const;
    GridGraph* GetGraph(int index) const;
    GridGraph* FindGraph(std::string_view name) const;

    // Not owned alone; null scans flat ground at each graph's centre height with no obstacles.
    // A Pathfinder that wakes in a scene with none set takes the application's physics.
    void SetScanSource(std::shared_ptr<const IGraphScanSource> source) { scanSource = std::move(source); }
    const IGraphScanSource* ScanSource() const { return scanSource.get(); }
    void Scan();
    std::unique_ptr<GraphScan> ScanAsync();

    void UpdateGraphs(const GraphUpdateObject& update);
    void FlushGraphUpdates();
    std::size_t PendingUpdateCount() const { return pendingUpdates.size(); }
    // The queued updates, oldest first, for callers that check what they queued.
    const std::vector<GraphUpdateObject>& PendingUpdates() const { return pendingUpdates; }

    NearestNodeResult GetNearest(const glm::vec3& point, const NearestNodeConstraint& constraint = {}) const;

    // Snaps the requested start and end points to nodes under the path's constraint, then
    // searches. Errors: a point over no graph of the mask, no node that qualifies, start and
    // end on different graphs, no route.
    void ComputePath(Path& path);
    // Every node reachable from the flood's start point.
    void ComputeFlood(FloodPath& flood);
    // The flood's route to the reached node nearest `point` (nearest by straight distance,
    // the earliest reached on ties), running from that node back to the flood's start.
    Path TraceFlood(const FloodPath& flood, const glm::vec3& point) const;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    static inline Pathfinder* active = nullptr;

    void SetError(Path& path, std::string text) const;

    std::array<std::shared_ptr<GridGraph>, kMaxGraphs> slots;
    std::shared_ptr<const IGraphScanSource> scanSource;
    std::vector<GraphUpdateObject> pendingUpdates;
    GraphSearch search;
};

} // namespace Brasswick::Engine
