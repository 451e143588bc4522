#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

namespace Brasswick::DelaunayDungeon {

class Edge;
class Vertex;

// Grows a minimum spanning tree over candidate edges from a vertex drawn from the engine's
// random generator.
class Prims {
public:
    Prims();
    ~Prims();

    // Fills the neighbour table and grows the tree. False when a pass finds no pair to add
    // (a vertex without a neighbour): the tree then spans only part of the vertices.
    bool setUpPrims(const std::vector<std::shared_ptr<Vertex>>& vertices,
                    const std::vector<std::shared_ptr<Edge>>& edges);
    bool startPrims();
    // One growth pass: false when no tree vertex has a neighbour outside the tree.
    bool findNext();

    // The tree's edges in the order added, duplicates of a pair removed.
    const std::vector<std::shared_ptr<Edge>>& GetConnections() const { return edgesInTree; }
    const std::vector<Vertex*>& GetNodesInTree() const { return nodesInTree; }
    const std::vector<Vertex*>& GetNeighbours(Vertex* vertex) const;

    void Destroy() const {}
    void Draw(const std::vector<std::shared_ptr<Edge>>& /*edges*/) const {}

private:
    bool InTree(const Vertex* vertex) const;

    std::unordered_map<Vertex*, std::vector<Vertex*>> vertexTable;
    std::vector<Vertex*> allNodes;
    std::vector<std::shared_ptr<Edge>> allEdges;
    std::vector<std::shared_ptr<Edge>> edgesInTree;
    std::vector<Vertex*> nodesInTree;
};

} // namespace Brasswick::DelaunayDungeon
