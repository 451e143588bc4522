/*
 * Keeps the list of edges touching a point and sorts out which of them compete for the same side.
 * An edge's side depends on the vertex asking, so each direction query passes this.
 */
#include "framework/DelaunayDungeon/Vertex.h"

#include "framework/DelaunayDungeon/Cell.h"
#include "framework/DelaunayDungeon/Edge.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace Brasswick::DelaunayDungeon {

std::string Vertex::PositionText(glm::vec2 position)
{
    std::array<char, 64> text{};
    std::snprintf(text.data(), text.size(), "(%.1f, %.1f)", position.x, position.y);
    return text.data();
}

Vertex::Vertex(Cell* cell) : cell(cell)
{
    // A null cell leaves the position at the origin.
    if (cell) position = glm::vec3(cell->position.x, cell->position.y, 0.0f);
}

Vertex::Vertex(float x, float y, float z) : position(x, y, z) {}

void Vertex::AddEdge(std::shared_ptr<Edge> edge) { edges.push_back(std::move(edge)); }

void Vertex::RemoveEdge(const Edge* edge)
{
    // Compares addresses, so a different edge object with the same ends stays in the list.
    const auto found = std::find_if(edges.begin(), edges.end(), [edge](const auto& e) { return e.get() == edge; });
    if (found != edges.end()) edges.erase(found);
}

bool Vertex::CanConnectEdge(const Edge& edge) const
{
    const DIRECTION side = edge.GetEdgeDirection(this);
    // With no edges yet the answer is true; an edge already listed here clashes with itself.
    return std::none_of(edges.begin(), edges.end(), [&](const auto& e) { return e->GetEdgeDirection(this) == side; });
}

std::vector<std::shared_ptr<Edge>> Vertex::GetUnvalidEdges() const
{
    // One flag per DIRECTION value, 0 to 3; a further direction needs a larger array.
    std::array<bool, 4> seen{};
    std::vector<std::shared_ptr<Edge>> unvalid;
    for (const auto& edge : edges) {
        const auto side = static_cast<std::size_t>(edge->GetEdgeDirection(this));
        // For sides TOP, LEFT, TOP only the third edge is returned, as the first has claimed TOP.
        if (seen[side]) {
            unvalid.push_back(edge);
        } else {
            seen[side] = true;
        }
    }
    return unvalid;
}

std::string Vertex::ToString() const
{
    std::string text = "Vertex position:" + PositionText(GetPosition());
    for (const auto& edge : edges) {
        // The namespace is spelled out because the member ToString hides the free function.
        text += "\nEdge: " + edge->ToString() + " direction: " + DelaunayDungeon::ToString(edge->GetEdgeDirection(this)) +
                " angle: " + std::to_string(edge->GetEdgeAngle(this));
    }
    return text;
}

const char* ToString(Vertex::DIRECTION direction)
{
    switch (direction) {
    case Vertex::DIRECTION::TOP: return "TOP";
    case Vertex::DIRECTION::LEFT: return "LEFT";
    case Vertex::DIRECTION::RIGHT: return "RIGHT";
    case Vertex::DIRECTION::BOTTOM: return "BOTTOM";
    }
    return "?";
}

} // namespace Brasswick::DelaunayDungeon
