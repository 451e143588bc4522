/*
 * Grows a tree from one random vertex by repeatedly taking the nearest vertex that neighbours it.
 * setUpPrims turns the edges into a neighbour table, then startPrims runs findNext until the tree
 * holds as many vertices as were given and strips repeated edges. The table, tree nodes and tree
 * edges are not cleared between calls, so one object serves one graph.
 */
#include "framework/DelaunayDungeon/Prims.h"

#include "framework/DelaunayDungeon/Cell.h"
#include "framework/DelaunayDungeon/Edge.h"
#include "framework/DelaunayDungeon/Vertex.h"
#include "platform/core/Random.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace Brasswick::DelaunayDungeon {

namespace {

void AddOnce(std::vector<Vertex*>& list, Vertex* vertex)
{
    if (std::find(list.begin(), list.end(), vertex) == list.end()) list.push_back(vertex);
}

glm::vec2 CentreOf(const Vertex* vertex)
{
    return vertex->GetCell() ? vertex->GetCell()->position : vertex->GetPosition();
}

} // namespace

Prims::Prims() = default;
Prims::~Prims() = default;

bool Prims::setUpPrims(const std::vector<std::shared_ptr<Vertex>>& vertices,
                       const std::vector<std::shared_ptr<Edge>>& edges)
{
    allNodes.clear();
    for (const auto& vertex : vertices) allNodes.push_back(vertex.get());
    allEdges = edges;
    for (const auto& edge : allEdges) {
        AddOnce(vertexTable[edge->GetNode0()], edge->GetNode1());
        AddOnce(vertexTable[edge->GetNode1()], edge->GetNode0());
    }
    return startPrims();
}

bool Prims::startPrims()
{
    if (allNodes.empty()) return true;
    nodesInTree.push_back(allNodes[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(allNodes.size())))]);
    while (nodesInTree.size() < allNodes.size()) {
        if (!findNext()) return false;
    }
    // Keep the earliest copy of each pair (the triangulation lists inner pairs twice).
    for (std::size_t i = edgesInTree.size(); i-- > 0;) {
        bool repeated = false;
        for (std::size_t j = 0; j < edgesInTree.size() && !repeated; ++j) {
            repeated = j != i && edgesInTree[j]->checkSame(*edgesInTree[i]);
        }
        // Going backwards, an erase leaves the indices still to visit unchanged. With AB, AB, BC,
        // index 1 finds its twin at 0 and goes; index 0 then has none left and stays.
        if (repeated) edgesInTree.erase(edgesInTree.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return true;
}

bool Prims::findNext()
{
    Vertex* bestFrom = nullptr;
    Vertex* bestTo = nullptr;
    float bestDistance = 0.0f;
    // The whole scan ends before anything is added, because growing nodesInTree inside the loop
    // would invalidate its iterators. On equal distances the pair met first stays.
    for (Vertex* t : nodesInTree) {
        for (Vertex* u : GetNeighbours(t)) {
            if (InTree(u)) continue;
            const float distance = glm::distance(CentreOf(t), CentreOf(u));
            if (!bestTo || distance < bestDistance) {
                bestFrom = t;
                bestTo = u;
                bestDistance = distance;
            }
        }
    }
    if (!bestTo) return false;
    nodesInTree.push_back(bestTo);
    // Takes each listed copy of the pair; startPrims removes the extras.
    for (const auto& edge : allEdges) {
        if (edge->edgeContainsVertex(bestFrom) && edge->edgeContainsVertex(bestTo)) edgesInTree.push_back(edge);
    }
    return true;
}

const std::vector<Vertex*>& Prims::GetNeighbours(Vertex* vertex) const
{
    // Static because it is returned by reference and has to outlive the call.
    static const std::vector<Vertex*> none;
    const auto found = vertexTable.find(vertex);
    return found == vertexTable.end() ? none : found->second;
}

bool Prims::InTree(const Vertex* vertex) const
{
    return std::find(nodesInTree.begin(), nodesInTree.end(), vertex) != nodesInTree.end();
}

} // namespace Brasswick::DelaunayDungeon
