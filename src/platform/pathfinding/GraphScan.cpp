/*
 * Scans graphs in order, a limited number of cells per call, and resumes from the stored graph and
 * cell indices.
 */
#include "platform/pathfinding/GraphScan.h"

#include "platform/pathfinding/GridGraph.h"

namespace Brasswick::Engine {

GraphScan::GraphScan(std::vector<std::shared_ptr<GridGraph>> graphsIn, std::shared_ptr<const IGraphScanSource> sourceIn)
    : graphs(std::move(graphsIn)), source(std::move(sourceIn))
{
    for (const auto& graph : graphs) {
        total += graph->Nodes().size();
    }
}

bool GraphScan::MoveNext()
{
    // The budget is shared between graphs: a graph of 5000 cells takes 4096 in one call and 904 in
    // the next, which goes on with the following graph.
    std::size_t budget = kCellsPerStep;
    while (budget > 0 && graphIndex < graphs.size()) {
        GridGraph& graph = *graphs[graphIndex];
        std::vector<GridGraphNode>& nodes = graph.Nodes();
        while (budget > 0 && cellIndex < nodes.size()) {
            nodes[cellIndex].SetPenalty(graph.Settings().initialPenalty);
            graph.ScanNode(nodes[cellIndex], source.get());
            ++cellIndex;
            ++scanned;
            --budget;
        }
        // Checked even when the budget is used up, so a graph finishes in the same call as its
        // last cell; an empty graph finishes at once.
        if (cellIndex >= nodes.size()) {
            graph.FinishScan();
            ++graphIndex;
            cellIndex = 0;
        }
    }
    return !IsDone();
}

float GraphScan::Progress() const
{
    // With no cells at all this reports 1 and avoids dividing by zero.
    return total == 0 ? 1.0f : static_cast<float>(scanned) / static_cast<float>(total);
}

} // namespace Brasswick::Engine
