#pragma once

#include <array>
#include <memory>
#include <string>

namespace Brasswick::DelaunayDungeon {

class Edge;
class Vertex;

// Three edges; the corners are node0 and node1 of the first edge and node1 of the second.
class Triangle {
public:
    using Edges = std::array<std::shared_ptr<Edge>, 3>;

    Triangle(std::shared_ptr<Edge> e0, std::shared_ptr<Edge> e1, std::shared_ptr<Edge> e2);

    const Edges& getEdges() const { return edgeList; }
    void setEdges(std::shared_ptr<Edge> e0, std::shared_ptr<Edge> e1, std::shared_ptr<Edge> e2);
    std::array<Vertex*, 3> GetCorners() const;

    // One of its edges has the same ends as the given one.
    bool checkTriangleContainsEdge(const Edge& edge) const;
    bool containsVertex(const Vertex* vertex) const;
    bool checkTriangleShareEdge(const Triangle& other) const;

    std::string ToString() const;

    void drawTriangle() const {}
    void stopDraw() const {}
    void setDrawColor() const {}
    void Destroy() const {}

private:
    Edges edgeList;
};

} // namespace Brasswick::DelaunayDungeon
