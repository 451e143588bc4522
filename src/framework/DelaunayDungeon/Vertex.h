#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <memory>
#include <string>
#include <vector>

namespace Brasswick::DelaunayDungeon {

class Cell;
class Edge;

// A room centre in the graph, compared by identity. Holds the connections that touch it, in
// the order added: that order decides which of two connections on one side is the bad one.
class Vertex {
public:
    // The side an edge leaves a vertex from.
    enum class DIRECTION { TOP = 0, LEFT = 1, RIGHT = 2, BOTTOM = 3 };

    explicit Vertex(Cell* cell);
    // A vertex without a cell (the corners of the enclosing triangle).
    Vertex(float x, float y, float z);

    glm::vec2 GetPosition() const { return {position.x, position.y}; }
    Cell* GetCell() const { return cell; }
    const std::vector<std::shared_ptr<Edge>>& GetEdges() const { return edges; }

    void AddEdge(std::shared_ptr<Edge> edge);
    // Removes the first entry that is that very edge object.
    void RemoveEdge(const Edge* edge);

    // True when no edge already here leaves this vertex on the side the given edge does.
    bool CanConnectEdge(const Edge& edge) const;
    // Every edge whose side an earlier edge in the list already took.
    std::vector<std::shared_ptr<Edge>> GetUnvalidEdges() const;

    std::string ToString() const;
    // "(x, y)" with one decimal, as the generator's logs write positions.
    static std::string PositionText(glm::vec2 position);

private:
    Cell* cell = nullptr;
    glm::vec3 position{0.0f};
    std::vector<std::shared_ptr<Edge>> edges;
};

const char* ToString(Vertex::DIRECTION direction);

} // namespace Brasswick::DelaunayDungeon
