#pragma once

#include "platform/routines/Routine.h"
#include "platform/util/Color.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

namespace Brasswick::DelaunayDungeon {

class Cell;
class DTController;
class Edge;
class Prims;
class Vertex;

// Turns a number of rooms into the abstract layout of a mission map: square cells scattered
// around the origin, pushed apart and snapped to whole coordinates, joined by a connected
// graph with at most one connection per side of a room. Every draw comes from the engine's
// random generator in a fixed order, so one seed gives one layout.
//
// The caller yields StartGeneration on its routine stack and reads the cells and connections
// once it has ended, unless HasFailed. The connections point at vertices this object owns, so
// read them while it lives.
class DelaunayGeneration {
public:
    // Past these an attempt (passes) or the whole generation (attempts) gives up, so a layout
    // that cannot be made ends with a failure instead of a hang.
    static constexpr int kMaxAttempts = 200;
    static constexpr int kMaxSeparationPasses = 10000;
    // The attempts' work together, counted in cell pairs tested while pushing cells apart (a
    // pass tests every pair): a shipped map takes some thousands per attempt, this bound is some
    // tenths of a second of it. The count of attempts alone lets a huge ask run for minutes.
    static constexpr std::int64_t kMaxWork = 50'000'000;

    DelaunayGeneration(std::int32_t nbRoom, std::int32_t roomSize, std::int32_t nbRoomRandom,
                       std::int32_t randomCellSize, bool straightLine);
    ~DelaunayGeneration();
    DelaunayGeneration(const DelaunayGeneration&) = delete;
    DelaunayGeneration& operator=(const DelaunayGeneration&) = delete;

    // Attempts until one passes the check (at most kMaxAttempts), then the extra connections
    // once per attempt made, on the final graph. waitFrame: frames waited after each step.
    Engine::Routine StartGeneration(int waitFrame);
    // The generation ended without a valid graph (too few rooms, or out of attempts).
    bool HasFailed() const { return failed; }
    const std::string& GetError() const { return error; }
    int GetAttempts() const { return attempts; }
    // Cell pairs tested so far (see kMaxWork), and whether the generation gave up on that bound:
    // the same ask would again.
    std::int64_t GetWork() const { return work; }
    bool IsOutOfWork() const { return outOfWork; }
    // Whether the last attempt (or the last GenerationValid) found the graph valid.
    bool IsAttemptValid() const { return attemptValid; }
    // The connections each run of the extra-connection step added, in run order.
    const std::vector<int>& GetAdditionalEdgesPerRun() const { return additionalEdgesPerRun; }
    // The seed the caller seeded the generator with, named in the failure error.
    void SetSeed(std::int32_t value) { seed = value; }

    const std::vector<std::shared_ptr<Cell>>& GetCells() const { return cells; }
    const std::vector<std::shared_ptr<Cell>>& GetRandomCells() const { return randomCells; }
    const std::vector<std::shared_ptr<Cell>>& GetAllCells() const { return allCells; }
    // The connections in the order they were made.
    const std::vector<std::shared_ptr<Edge>>& GetConnectedEdges() const { return connectedEdges; }
    const std::vector<std::shared_ptr<Vertex>>& GetVertices() const { return vertices; }

    // The steps of one attempt, in order.
    void GenerateCells();
    Engine::Routine MoveCells(int waitFrame);
    Engine::Routine SetupRightLine();
    Engine::Routine TryToCorrectUnvalidEdges();
    Engine::Routine TryToConnectVerticesIslands();
    Engine::Routine GenerationValid(int waitFrame);
    void AddAdditionalEdges();
    // The shortest connection from the vertex that crosses nothing and takes no side already
    // taken at either end; the colour is a drawing hint.
    bool AddAdditionalEdge(Vertex* vertex, Engine::Color color = {});
    bool IsAllVerticesAreConnected(Vertex* vertex, std::vector<Vertex*>& island);
    std::vector<Vertex*> GetVertexConnections(Vertex* vertex);

    // Lays vertices and connections by hand (a fixed graph for the step tests): the vertices
    // stand for the given cells, the connections are added to both ends and to the result.
    void SetGraph(std::vector<std::shared_ptr<Vertex>> graphVertices);
    void Connect(Vertex* a, Vertex* b);

    void Destroy();
    void DrawEdges() const;

private:
    Engine::Routine RunAttempt(int waitFrame);
    void Reset();
    void AddConnection(const std::shared_ptr<Edge>& edge);
    bool IsConnected(const Edge* edge) const;
    void RemoveConnection(const Edge* edge);
    // Step 6; false when the tree cannot reach every vertex.
    bool SetupSpanningTree();

    std::int32_t nbRoom;
    std::int32_t roomSize;
    std::int32_t nbRoomRandom;
    std::int32_t randomCellSize;
    std::vector<std::shared_ptr<Cell>> allCells;
    std::vector<std::shared_ptr<Cell>> cells;
    std::vector<std::shared_ptr<Cell>> randomCells;
    std::vector<std::shared_ptr<Vertex>> vertices;
    std::unique_ptr<DTController> dtController;
    std::unique_ptr<Prims> prims;
    std::vector<std::shared_ptr<Edge>> connectedEdges;
    std::vector<std::shared_ptr<Edge>> allEdges;
    bool straightLine;
    std::unordered_set<const Vertex*> checkedVertices;

    bool attemptValid = true;
    bool failed = false;
    int attempts = 0;
    std::int64_t work = 0;
    bool outOfWork = false;
    std::vector<int> additionalEdgesPerRun;
    std::int32_t seed = 0;
    std::string error;
};

} // namespace Brasswick::DelaunayDungeon
