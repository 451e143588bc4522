#pragma once

#include "framework/DelaunayDungeon/Vertex.h"

#include <glm/vec2.hpp>

#include <string>

namespace Brasswick::DelaunayDungeon {

// A connection between two vertices, compared by identity: two edge objects with the same ends
// are different edges. The ends are not owned; they belong to whoever built the vertices.
class Edge {
public:
    Edge(Vertex* node0, Vertex* node1) : node0(node0), node1(node1) {}

    Vertex* GetNode0() const { return node0; }
    Vertex* GetNode1() const { return node1; }
    // node1 when the vertex is node0, otherwise node0.
    Vertex* GetOther(const Vertex* vertex) const { return vertex == node0 ? node1 : node0; }
    bool edgeContainsVertex(const Vertex* vertex) const { return vertex == node0 || vertex == node1; }
    // The same pair of ends, in either order.
    bool checkSame(const Edge& other) const;

    // Degrees, positive toward -y: the unsigned angle to +x, negated when the vector points up.
    float GetEdgeAngle(const Vertex* start) const;
    Vertex::DIRECTION GetEdgeDirection(const Vertex* start) const;
    static float GetEdgeAngle(glm::vec2 start, glm::vec2 end);
    // Decided on the components of end - start, so whole-number centres on a diagonal always
    // fall on the same side whatever the rounding of an angle would say.
    static Vertex::DIRECTION GetEdgeDirection(glm::vec2 start, glm::vec2 end);
    static Vertex::DIRECTION GetDirection(float angle);

    std::string ToString() const;

    // Drawing hooks of the development view; they change nothing.
    void drawEdge() const {}
    void setDrawColor() const {}
    void stopDraw() const {}
    void Destroy() const {}

private:
    Vertex* node0;
    Vertex* node1;
};

} // namespace Brasswick::DelaunayDungeon
