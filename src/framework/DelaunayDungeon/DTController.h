#pragma once

#include <memory>
#include <vector>

namespace Brasswick::DelaunayDungeon {

class Edge;
class Triangle;
class Vertex;

// Triangulates the room centres by inserting them one at a time, in an order drawn from the
// engine's random generator, into an enclosing triangle and flipping edges by the opposite
// angle test. At most ten edges are examined per insertion, so the result is a triangulation
// of the centres, not always the empty-circle one.
class DTController {
public:
    static constexpr int kMaxExaminedEdges = 10;

    DTController();
    ~DTController();

    // Queues the vertices in the given order and makes the enclosing triangle.
    void setupTriangulation(const std::vector<std::shared_ptr<Vertex>>& vertices);
    // Inserts every queued vertex, then builds the final list.
    void Update();
    // One insertion: one draw picks the vertex among those still queued.
    void addVertexToTriangulation();
    void checkEdges(std::vector<std::shared_ptr<Edge>>& list);
    // Degrees at t between s0 and s1; not finite when a side has no length.
    static float calculateVertexAngle(const Vertex& t, const Vertex& s0, const Vertex& s1);
    void constructFinal();
    void trigDone();

    bool getDTDone() const { return isDone; }
    // Every triangle side whose two ends are rooms, one entry per triangle side.
    const std::vector<std::shared_ptr<Edge>>& getTriangulation() const { return finalTriangulation; }
    const std::vector<std::shared_ptr<Triangle>>& GetTriangles() const { return triangleList; }
    // The vertices no triangle contained when their turn came; they take no part.
    const std::vector<Vertex*>& GetLeftOut() const { return leftOut; }
    void DrawTriangles() const;

private:
    bool isDone = false;
    std::vector<std::shared_ptr<Triangle>> triangleList;
    std::vector<std::shared_ptr<Vertex>> toAddList;
    std::shared_ptr<Vertex> nextNode;
    std::vector<std::shared_ptr<Edge>> dirtyEdges;
    std::shared_ptr<Triangle> rootTriangle;
    std::shared_ptr<Triangle> inTriangle;
    std::vector<std::shared_ptr<Edge>> finalTriangulation;
    int iteration = 0;
    std::vector<std::shared_ptr<Vertex>> corners;
    std::vector<Vertex*> leftOut;
};

} // namespace Brasswick::DelaunayDungeon
