/*
 * Builds a room layout in repeated attempts, written as nested routines that can spread over
 * frames. An attempt scatters the cells, pushes them apart, makes a vertex for each room cell,
 * joins the vertices in a line or by triangulation, spanning tree and repair, and ends with a
 * check. The steps report through attemptValid, which StartGeneration reads to stop or try again.
 * A connection is held by both its vertices and by connectedEdges, so code that adds or removes
 * one has to update all three.
 */
#include "framework/DelaunayDungeon/DelaunayGeneration.h"

#include "framework/DelaunayDungeon/Cell.h"
#include "framework/DelaunayDungeon/DTController.h"
#include "framework/DelaunayDungeon/Edge.h"
#include "framework/DelaunayDungeon/LineIntersector.h"
#include "framework/DelaunayDungeon/Prims.h"
#include "framework/DelaunayDungeon/Vertex.h"
#include "framework/Utils/ListExtensions.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace Brasswick::DelaunayDungeon {

// A cell sits in allCells and in either cells or randomCells. Separation walks allCells, but only
// cells become vertices, so the random ones take up space without being connected.
DelaunayGeneration::DelaunayGeneration(std::int32_t nbRoom, std::int32_t roomSize, std::int32_t nbRoomRandom,
                                       std::int32_t randomCellSize, bool straightLine)
    : nbRoom(nbRoom), roomSize(roomSize), nbRoomRandom(nbRoomRandom), randomCellSize(randomCellSize),
      dtController(std::make_unique<DTController>()), prims(std::make_unique<Prims>()), straightLine(straightLine)
{
    for (std::int32_t i = 0; i < nbRoom; ++i) {
        auto cell = std::make_shared<Cell>(this, glm::vec2(0.0f), roomSize, roomSize);
        allCells.push_back(cell);
        cells.push_back(cell);
    }
    for (std::int32_t i = 0; i < nbRoomRandom; ++i) {
        auto cell = std::make_shared<Cell>(this, glm::vec2(0.0f), randomCellSize, randomCellSize);
        allCells.push_back(cell);
        randomCells.push_back(cell);
    }
}

// Defined here because the header only forward declares DTController and Prims, and unique_ptr
// needs the complete types to delete them.
DelaunayGeneration::~DelaunayGeneration() = default;

Engine::Routine DelaunayGeneration::StartGeneration(int waitFrame)
{
    failed = false;
    error.clear();
    attempts = 0;
    work = 0;
    outOfWork = false;
    additionalEdgesPerRun.clear();
    if (!straightLine && nbRoom < 2) {
        failed = true;
        error = "Room graph generation needs at least 2 rooms, " + std::to_string(nbRoom) + " asked";
        Engine::Log::Error(error);
        co_return;
    }
    // A failed attempt starts the next one from the scatter, drawing on from where it stopped.
    // Run as a loop, not nested, so the stack stays flat however many attempts it takes.
    for (;;) {
        ++attempts;
        // MoveCells only ever clears this flag and RunAttempt tests it right afterwards, so a
        // false left from the last attempt would end the new one there.
        attemptValid = true;
        co_yield RunAttempt(waitFrame);
        if (attemptValid) break;
        if (attempts >= kMaxAttempts || outOfWork) {
            failed = true;
            error = "Room graph generation gave up: seed " + std::to_string(seed) + ", " + std::to_string(nbRoom) +
                    " rooms, " + std::to_string(attempts) + " attempts";
            if (outOfWork) error += ", out of work after " + std::to_string(work) + " cell pair tests";
            Engine::Log::Error(error);
            co_return;
        }
    }
    // Every attempt made adds its extra connections, the failed ones included, all on the
    // final graph.
    if (!straightLine) {
        for (int i = 0; i < attempts; ++i) AddAdditionalEdges();
    }
}

Engine::Routine DelaunayGeneration::RunAttempt(int waitFrame)
{
    Reset();
    GenerateCells();
    for (int i = 0; i < waitFrame; ++i) co_yield nullptr;

    co_yield MoveCells(waitFrame);
    if (!attemptValid) co_return;

    for (const auto& cell : allCells) cell->RoundPosition();
    for (const auto& cell : cells) vertices.push_back(std::make_shared<Vertex>(cell.get()));
    for (int i = 0; i < waitFrame; ++i) co_yield nullptr;

    if (straightLine) {
        co_yield SetupRightLine();
    } else {
        dtController->setupTriangulation(vertices);
        while (!dtController->getDTDone()) {
            dtController->Update();
            for (int i = 0; i < waitFrame; ++i) co_yield nullptr;
        }
        if (!dtController->GetLeftOut().empty() || !SetupSpanningTree()) {
            attemptValid = false;
            co_return;
        }
        co_yield TryToCorrectUnvalidEdges();
    }
    co_yield GenerationValid(waitFrame);
}

// Clears the graph but keeps the cells, which GenerateCells reuses. Prims adds to its table and
// tree without emptying them, so each attempt needs a new one, or old nodes would count toward the
// new tree.
void DelaunayGeneration::Reset()
{
    Destroy();
    vertices.clear();
    connectedEdges.clear();
    allEdges.clear();
    dtController = std::make_unique<DTController>();
    prims = std::make_unique<Prims>();
}

void DelaunayGeneration::GenerateCells()
{
    const auto range = static_cast<float>(roomSize);
    for (const auto& cell : cells) {
        cell->Reset();
        // Drawn in separate statements because C++ leaves the evaluation order of function
        // arguments open: inside the call, x and y could trade draws between compilers and change
        // a seed's layout.
        const float x = Engine::Random::Range(-range, range);
        const float y = Engine::Random::Range(-range, range);
        cell->UpdatePosition(x, y, static_cast<float>(roomSize), static_cast<float>(roomSize));
    }
    for (const auto& cell : randomCells) {
        cell->Reset();
        const float x = Engine::Random::Range(-range, range);
        const float y = Engine::Random::Range(-range, range);
        cell->UpdatePosition(x, y, static_cast<float>(randomCellSize), static_cast<float>(randomCellSize));
    }
    // Sets the order in which MoveCells visits the cells. A later attempt shuffles the order the
    // previous one left, not the build order.
    Utils::ListExtensions::Shuffle(allCells);
}

// Repeats passes until one moves nothing. A pass is charged before it runs: 20 cells cost 400, so
// an attempt using all 10,000 passes costs 4,000,000, and the budget of 50,000,000, shared by the
// attempts, runs out midway through the 13th such attempt.
Engine::Routine DelaunayGeneration::MoveCells(int waitFrame)
{
    for (int pass = 0;; ++pass) {
        if (pass >= kMaxSeparationPasses) {
            // Cells that coincide cannot be pushed apart: give this attempt up.
            attemptValid = false;
            co_return;
        }
        const auto count = static_cast<std::int64_t>(allCells.size());
        if (work + count * count > kMaxWork) {
            outOfWork = true;
            attemptValid = false;
            co_return;
        }
        work += count * count;
        bool moved = false;
        // Move stands left of || so that it runs for each cell; the other way round, one move
        // would skip the rest of the pass.
        for (const auto& cell : allCells) moved = cell->Move(straightLine) || moved;
        for (int i = 0; i < waitFrame; ++i) co_yield nullptr;
        if (!moved) co_return;
    }
}

// Starts at the vertex farthest from the origin and links the others by growing distance from it.
// Vertices at x = 0, 6 and -12 on the x axis are ordered -12, 0, 6 and get two edges.
Engine::Routine DelaunayGeneration::SetupRightLine()
{
    if (vertices.empty()) co_return;
    Vertex* first = vertices.front().get();
    for (const auto& vertex : vertices) {
        if (glm::length(vertex->GetPosition()) > glm::length(first->GetPosition())) first = vertex.get();
    }
    std::vector<Vertex*> line;
    for (const auto& vertex : vertices) line.push_back(vertex.get());
    const glm::vec2 from = first->GetPosition();
    std::stable_sort(line.begin(), line.end(), [&](const Vertex* a, const Vertex* b) {
        // Keeps first in front even when another vertex lies on the same point at distance 0, and
        // gives false for first against itself, as sorting requires.
        if (a == first || b == first) return a == first && b != first;
        return glm::distance(a->GetPosition(), from) < glm::distance(b->GetPosition(), from);
    });
    for (std::size_t i = 0; i + 1 < line.size(); ++i) allEdges.push_back(std::make_shared<Edge>(line[i], line[i + 1]));
    // An edge comes up once for each of its ends, so both vertices receive it while AddConnection
    // keeps one entry. connectedEdges therefore follows vertex order, not line order.
    for (const auto& vertex : vertices) {
        for (const auto& edge : allEdges) {
            if (!edge->edgeContainsVertex(vertex.get())) continue;
            vertex->AddEdge(edge);
            AddConnection(edge);
        }
    }
    co_return;
}

bool DelaunayGeneration::SetupSpanningTree()
{
    const auto& triangulation = dtController->getTriangulation();
    allEdges.insert(allEdges.end(), triangulation.begin(), triangulation.end());
    if (!prims->setUpPrims(vertices, triangulation)) return false;
    for (const auto& vertex : vertices) {
        for (const auto& edge : prims->GetConnections()) {
            if (!edge->edgeContainsVertex(vertex.get())) continue;
            vertex->AddEdge(edge);
            AddConnection(edge);
        }
    }
    return true;
}

Engine::Routine DelaunayGeneration::TryToCorrectUnvalidEdges()
{
    for (const auto& vertex : vertices) {
        for (const auto& edge : vertex->GetUnvalidEdges()) {
            // Removed from the result and from both ends, because the crossing test reads
            // connectedEdges while the reachability walk reads the vertices' own edges.
            RemoveConnection(edge.get());
            edge->GetNode0()->RemoveEdge(edge.get());
            edge->GetNode1()->RemoveEdge(edge.get());
        }
    }
    co_yield TryToConnectVerticesIslands();
}

// Makes one pass, adding at most one edge per vertex, from the first island member able to take
// one. That edge may stay inside the island, so the graph can still be split afterwards;
// GenerationValid decides.
Engine::Routine DelaunayGeneration::TryToConnectVerticesIslands()
{
    std::vector<Vertex*> island;
    if (vertices.empty() || IsAllVerticesAreConnected(vertices.front().get(), island)) co_return;
    for (const auto& vertex : vertices) {
        if (IsAllVerticesAreConnected(vertex.get(), island)) co_return;
        for (Vertex* member : island) {
            if (AddAdditionalEdge(member)) break;
        }
    }
}

Engine::Routine DelaunayGeneration::GenerationValid(int /*waitFrame*/)
{
    attemptValid = true;
    std::vector<Vertex*> island;
    for (const auto& vertex : vertices) {
        if (!IsAllVerticesAreConnected(vertex.get(), island) || !vertex->GetUnvalidEdges().empty()) {
            attemptValid = false;
            co_return;
        }
    }
}

void DelaunayGeneration::AddAdditionalEdges()
{
    // Half the rooms, rounded down: 15 gives 7. A run adds fewer when the vertices run out first,
    // and records the real number.
    const int target = static_cast<int>(static_cast<float>(nbRoom) * 0.5f);
    Utils::ListExtensions::Shuffle(vertices);
    int added = 0;
    for (const auto& vertex : vertices) {
        if (AddAdditionalEdge(vertex.get())) ++added;
        if (added >= target) break;
    }
    additionalEdgesPerRun.push_back(added);
}

bool DelaunayGeneration::AddAdditionalEdge(Vertex* vertex, Engine::Color /*color*/)
{
    Vertex* best = nullptr;
    float bestLength = 0.0f;
    for (const auto& candidate : vertices) {
        Vertex* other = candidate.get();
        if (other == vertex) continue;
        const auto& own = vertex->GetEdges();
        if (std::any_of(own.begin(), own.end(), [&](const auto& e) { return e->GetOther(vertex) == other; })) continue;
        const Edge edge(vertex, other);
        if (!vertex->CanConnectEdge(edge) || !other->CanConnectEdge(edge)) continue;
        const glm::vec2 a = vertex->GetPosition();
        const glm::vec2 b = other->GetPosition();
        // Connections already ending at either vertex do not block the new one, since the
        // intersection test ignores segments that share an end.
        const bool crosses = std::any_of(connectedEdges.begin(), connectedEdges.end(), [&](const auto& e) {
            return LineIntersector::FasterLineSegmentIntersection(a, b, e->GetNode0()->GetPosition(),
                                                                  e->GetNode1()->GetPosition());
        });
        if (crosses) continue;
        const float length = glm::distance(a, b);
        if (!best || length < bestLength) {
            best = other;
            bestLength = length;
        }
    }
    if (!best) return false;
    auto edge = std::make_shared<Edge>(vertex, best);
    vertex->AddEdge(edge);
    best->AddEdge(edge);
    AddConnection(edge);
    return true;
}

bool DelaunayGeneration::IsAllVerticesAreConnected(Vertex* vertex, std::vector<Vertex*>& island)
{
    checkedVertices.clear();
    island = GetVertexConnections(vertex);
    return island.size() == vertices.size();
}

// Depth-first walk in which checkedVertices, shared by the whole recursion, stops cycles. It must
// be empty before the outer call, or vertices from an earlier walk are skipped. For a chain A, B,
// C started at A, the call for B returns {B, C} and the result is {A, B, C}.
std::vector<Vertex*> DelaunayGeneration::GetVertexConnections(Vertex* vertex)
{
    checkedVertices.insert(vertex);
    std::vector<Vertex*> island{vertex};
    const auto addOnce = [&island](Vertex* member) {
        if (std::find(island.begin(), island.end(), member) == island.end()) island.push_back(member);
    };
    for (const auto& edge : vertex->GetEdges()) {
        for (Vertex* end : {edge->GetNode0(), edge->GetNode1()}) {
            if (checkedVertices.count(end) != 0) continue;
            addOnce(end);
            for (Vertex* member : GetVertexConnections(end)) addOnce(member);
        }
    }
    return island;
}

void DelaunayGeneration::SetGraph(std::vector<std::shared_ptr<Vertex>> graphVertices)
{
    // Has to come before the assignment, since it empties vertices.
    Reset();
    vertices = std::move(graphVertices);
}

void DelaunayGeneration::Connect(Vertex* a, Vertex* b)
{
    auto edge = std::make_shared<Edge>(a, b);
    a->AddEdge(edge);
    b->AddEdge(edge);
    AddConnection(edge);
}

void DelaunayGeneration::Destroy()
{
    DrawEdges();
    prims->Destroy();
}

void DelaunayGeneration::DrawEdges() const
{
    for (const auto& edge : connectedEdges) edge->drawEdge();
}

void DelaunayGeneration::AddConnection(const std::shared_ptr<Edge>& edge)
{
    // Compared by address, so a second Edge object between the same vertices would be added.
    if (!IsConnected(edge.get())) connectedEdges.push_back(edge);
}

bool DelaunayGeneration::IsConnected(const Edge* edge) const
{
    return std::any_of(connectedEdges.begin(), connectedEdges.end(), [edge](const auto& e) { return e.get() == edge; });
}

void DelaunayGeneration::RemoveConnection(const Edge* edge)
{
    std::erase_if(connectedEdges, [edge](const auto& e) { return e.get() == edge; });
}

} // namespace Brasswick::DelaunayDungeon
