/*
 * Runs a generator routine to its end outside a scene, then reads the generation back in forms a
 * test can compare. Cells are named by their index in the cell list, since their addresses differ
 * from run to run.
 */
#pragma once

#include "framework/DelaunayDungeon/Cell.h"
#include "framework/DelaunayDungeon/DelaunayGeneration.h"
#include "framework/DelaunayDungeon/Edge.h"
#include "framework/DelaunayDungeon/Vertex.h"
#include "platform/routines/Routine.h"
#include "platform/routines/RoutineRunner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace Brasswick::DelaunayDungeon::Testing {

// Runs a generator routine on the platform runner; with no frames to wait it must end inside
// the start.
inline void RunToEnd(Engine::Routine routine)
{
    Engine::RoutineRunner runner;
    int owner = 0;
    const auto handle = runner.Start(&owner, std::move(routine));
    EXPECT_FALSE(runner.IsRunning(handle)) << "the routine waited with nothing to wait for";
    // Locals die in reverse order, so owner goes before runner; clearing here happens while the
    // owner's address is still valid.
    runner.Clear();
}

inline int CellIndex(const DelaunayGeneration& generation, const Vertex* vertex)
{
    const auto& cells = generation.GetCells();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // Matching is by address, so two cells at the same position stay distinct.
        if (cells[i].get() == vertex->GetCell()) return static_cast<int>(i);
    }
    // A vertex whose cell is not in the list shows up as -1 in the pairs.
    return -1;
}

// The connections as cell-index pairs, node0 first, in GetConnectedEdges order.
inline std::vector<std::pair<int, int>> ConnectionPairs(const DelaunayGeneration& generation)
{
    std::vector<std::pair<int, int>> pairs;
    for (const auto& edge : generation.GetConnectedEdges()) {
        pairs.emplace_back(CellIndex(generation, edge->GetNode0()), CellIndex(generation, edge->GetNode1()));
    }
    return pairs;
}

inline std::vector<glm::vec2> Centres(const DelaunayGeneration& generation)
{
    std::vector<glm::vec2> centres;
    for (const auto& cell : generation.GetCells()) centres.push_back(cell->position);
    return centres;
}

} // namespace Brasswick::DelaunayDungeon::Testing
