/*
 * Routes a road between two rooms over a shared tile grid, makes its pieces, and answers questions
 * about it from either end. Generate must succeed first, since GetRoadTile looks its cells up in
 * the path. The finished pieces come back through AddRoadTile, and the door and walk queries read
 * those pieces, not the path. Each road blocks its cells on the grid, so the order in which roads
 * are generated affects the routes of later ones.
 */
#include "tasks/exploration/RoomConnection.h"

#include "framework/Libraries/MapLibrary.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/serialization/Archive.h"
#include "platform/tilegrid/TileGrid.h"
#include "saves/SaveChecks.h"
#include "tasks/exploration/RoomTile.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Cindral::Dungeon::Exploration {

namespace {

using Brasswick::Engine::TilePoint;

// Drops the fraction toward zero: 3.7 gives 3, and -0.5 gives 0 where rounding down would give -1.
TilePoint Cell(glm::vec2 point)
{
    return {static_cast<int>(std::trunc(point.x)), static_cast<int>(std::trunc(point.y))};
}

glm::vec2 Midpoint(glm::vec2 a, glm::vec2 b)
{
    return (a + b) * 0.5f;
}

} // namespace

glm::vec2 RoomConnection::StepIntoRoom(DIRECTION side)
{
    // The step runs opposite to the side: a door cell at (4, 7) on the LEFT lies left of its room,
    // so the room cell is (5, 7).
    switch (side) {
    case DIRECTION::LEFT: return {1.0f, 0.0f};
    case DIRECTION::TOP: return {0.0f, -1.0f};
    case DIRECTION::RIGHT: return {-1.0f, 0.0f};
    case DIRECTION::BOTTOM: return {0.0f, 1.0f};
    }
    // Reached only by a value outside the enum; the door cell then counts as its own neighbour.
    return {0.0f, 0.0f};
}

RoomConnection::Piece RoomConnection::ChoosePiece(glm::vec2 p, glm::vec2 previous, glm::vec2 next)
{
    // Order does not matter, so a corner gets the same turn whichever way the road runs through
    // it.
    const auto joins = [&](glm::vec2 a, glm::vec2 b) {
        return (previous == a && next == b) || (previous == b && next == a);
    };
    const glm::vec2 left = p + glm::vec2(-1.0f, 0.0f);
    const glm::vec2 right = p + glm::vec2(1.0f, 0.0f);
    const glm::vec2 up = p + glm::vec2(0.0f, 1.0f);
    const glm::vec2 down = p + glm::vec2(0.0f, -1.0f);
    // Neighbours that share x lie along y, so the line is turned. For p (2, 3), the neighbours (2,
    // 2) and (2, 4) give a line at 90, while (1, 3) and (2, 4) share neither coordinate and give
    // the left and up corner at 90.
    if (previous.x == next.x) return {RoadTile::TYPE::LINE, 90.0f};
    if (previous.y == next.y) return {RoadTile::TYPE::LINE, 0.0f};
    if (joins(left, up)) return {RoadTile::TYPE::CORNER, 90.0f};
    if (joins(down, right)) return {RoadTile::TYPE::CORNER, -90.0f};
    if (joins(left, down)) return {RoadTile::TYPE::CORNER, 0.0f};
    // The +x and +y sides, and any pair a road cannot make.
    return {RoadTile::TYPE::CORNER, 180.0f};
}

bool RoomConnection::Generate()
{
    if (!room1 || !room2 || !grid) return false;
    const std::vector<RoomAroundTile*> starts = room1->GetAvailableAroundTiles(room1Direction);
    const std::vector<RoomAroundTile*> ends = room2->GetAvailableAroundTiles(room2Direction);
    const RoomAroundTile* bestStart = nullptr;
    const RoomAroundTile* bestEnd = nullptr;
    // Starts at the largest float so that the first pair is taken whatever its distance.
    float best = std::numeric_limits<float>::max();
    for (const RoomAroundTile* a : starts) {
        for (const RoomAroundTile* b : ends) {
            const float distance = glm::distance(a->position, b->position);
            // Equal distances replace: the last pair met wins.
            if (distance <= best) {
                best = distance;
                bestStart = a;
                bestEnd = b;
            }
        }
    }
    if (!bestStart || !bestEnd) return false;

    // The start cell is put in by hand and the found cells follow it. GetRoadTile takes neighbours
    // by index, so this relies on the search not repeating the start.
    std::vector<glm::vec2> route{bestStart->position};
    if (bestStart->position != bestEnd->position) {
        const std::vector<TilePoint> found = grid->FindPath(Cell(bestStart->position), Cell(bestEnd->position));
        // Nothing joins the two door cells: no road rather than one that leads nowhere.
        if (found.empty()) return false;
        for (const TilePoint& cell : found) route.emplace_back(static_cast<float>(cell.x), static_cast<float>(cell.y));
    }
    // Stored only after the last early return, so a failed call keeps the earlier path and leaves
    // the grid as it was.
    path = std::move(route);
    for (const glm::vec2& cell : path) {
        const TilePoint at = Cell(cell);
        grid->SetWalkable(at.x, at.y, false);
    }
    return true;
}

RoadTile* RoomConnection::GetRoadTile(glm::vec2 point, Brasswick::Engine::GameObject* parent) const
{
    // The first exact match counts, so callers should pass a cell taken from the path itself.
    const auto found = std::find(path.begin(), path.end(), point);
    if (found == path.end()) {
        Brasswick::Engine::Log::Error("Road piece asked for " + Saves::SaveChecks::Show(point) + ", which is not a cell of the road");
        return nullptr;
    }
    const std::size_t i = static_cast<std::size_t>(found - path.begin());
    const std::size_t n = path.size();
    // The ends have no neighbour in the path, so the room cell stands in. With the path (5, 2),
    // (6, 2) and room1Direction RIGHT, the first cell gets previous (4, 2) and next (6, 2): a line
    // at 0. In a one-cell road both neighbours are room cells.
    const glm::vec2 previous = i == 0 ? point + StepIntoRoom(room1Direction) : path[i - 1];
    const glm::vec2 next = i == n - 1 ? point + StepIntoRoom(room2Direction) : path[i + 1];
    const Piece piece = ChoosePiece(point, previous, next);

    const auto* library = Brasswick::Libraries::MapLibrary::Instance();
    const char* field = piece.type == RoadTile::TYPE::LINE ? "roadLine" : "roadCorner";
    // A missing library gives an empty path, which the check below reports like an unset template.
    const std::string templatePath =
        !library ? std::string() : piece.type == RoadTile::TYPE::LINE ? library->roadLine : library->roadCorner;
    auto* app = Brasswick::Engine::Application::Current();
    if (templatePath.empty() || !app) {
        Brasswick::Engine::Log::Error(std::string("The map library has no ") + field + ": the road cannot be laid");
        return nullptr;
    }
    std::string error;
    Brasswick::Engine::GameObject* object = app->Scenes().Instantiate(templatePath, parent, &error);
    RoadTile* tile = object ? object->GetComponent<RoadTile>() : nullptr;
    if (!tile) {
        Brasswick::Engine::Log::Error(std::string("The map library's ") + field + " '" + templatePath +
                                      "' gives no road piece" + (error.empty() ? "" : ": " + error));
        // An object without a RoadTile would otherwise stay behind under the parent.
        if (object) Brasswick::Engine::GameObject::Destroy(object);
        return nullptr;
    }
    tile->type = piece.type;
    // Both neighbours are kept in the order room1 to room2; the door positions and GetPath swap
    // them when starting from room2.
    tile->previousPosition = previous;
    tile->nextPosition = next;
    object->GetTransform().SetLocalEulerAngles(glm::vec3(0.0f, piece.angle, 0.0f));
    return tile;
}

void RoomConnection::AddRoadTile(RoadTile* roadTile)
{
    // Pieces must be non-null and come in path order from room1's end: the queries take the front
    // and back as the two ends and dereference the pieces.
    roadTiles.push_back(roadTile);
}

std::vector<RoadTile*> RoomConnection::GetRoadTiles(const RoomTile* startRoom) const
{
    // The null test keeps a null argument from matching a room that is not set.
    if (startRoom && startRoom == room1) return roadTiles;
    if (startRoom && startRoom == room2) return {roadTiles.rbegin(), roadTiles.rend()};
    return {};
}

RoadTile* RoomConnection::GetFirstRoad(const RoomTile* startRoom) const
{
    if (roadTiles.empty()) return nullptr;
    if (startRoom && startRoom == room1) return roadTiles.front();
    if (startRoom && startRoom == room2) return roadTiles.back();
    return nullptr;
}

glm::vec2 RoomConnection::GetNearestDoorPosition(const RoomTile* startRoom) const
{
    const RoadTile* first = GetFirstRoad(startRoom);
    if (!first) return startRoom ? startRoom->GetPosition() : glm::vec2(0.0f);
    // From room2 the first piece is the last one laid, so its room side is nextPosition. A first
    // piece at (5, 2) with the room cell (4, 2) gives (4.5, 2).
    return Midpoint(first->position, startRoom == room1 ? first->previousPosition : first->nextPosition);
}

glm::vec2 RoomConnection::GetFirstRoadDoorPosition(const RoomTile* startRoom) const
{
    const RoadTile* first = GetFirstRoad(startRoom);
    if (!first) return startRoom ? startRoom->GetPosition() : glm::vec2(0.0f);
    // The neighbours are chosen the other way round from GetNearestDoorPosition: a piece at (5, 2)
    // followed by (6, 2) gives (5.5, 2).
    return Midpoint(first->position, startRoom == room1 ? first->nextPosition : first->previousPosition);
}

std::vector<glm::vec2> RoomConnection::GetPath(const RoomTile* startRoom, bool withPreviousAndNext) const
{
    std::vector<glm::vec2> walk;
    const bool fromStart = startRoom && startRoom == room1;
    if (!fromStart && !(startRoom && startRoom == room2)) return walk;
    const std::vector<RoadTile*> tiles = GetRoadTiles(startRoom);
    if (tiles.empty()) return walk;
    // The pieces are already reversed for room2, but their neighbours are not. Pieces (5, 2), (6,
    // 2) between room cells (4, 2) and (7, 2) read (7, 2), (6, 2), (5, 2), (4, 2) from room2.
    if (withPreviousAndNext) walk.push_back(fromStart ? tiles.front()->previousPosition : tiles.front()->nextPosition);
    for (const RoadTile* tile : tiles) walk.push_back(tile->position);
    if (withPreviousAndNext) walk.push_back(fromStart ? tiles.back()->nextPosition : tiles.back()->previousPosition);
    return walk;
}

void RoomConnection::AddDoorEvent(std::shared_ptr<DungeonEvent> dungeonEvent, RoomTile* start, RoomTile* end)
{
    events.push_back(RoomConnectionEvent{start, end, std::move(dungeonEvent)});
}

std::vector<const RoomConnectionEvent*> RoomConnection::GetEvents(const RoomTile* start) const
{
    std::vector<const RoomConnectionEvent*> found;
    for (const RoomConnectionEvent& event : events) {
        // Points into the events vector, so the result must not be kept across an AddDoorEvent,
        // which may move the elements.
        if (event.start == start) found.push_back(&event);
    }
    return found;
}

void RoomConnection::Serialize(Brasswick::Engine::Archive& archive)
{
    using Saves::SaveChecks;
    // The rooms and the grid are not written, so after a load they must be set again before
    // Generate, which returns false without them.
    SaveChecks::Finite(archive, "baseStart", baseStart);
    SaveChecks::Enum(archive, "room1Direction", room1Direction, &RoomAroundTile::IsValid);
    SaveChecks::Finite(archive, "baseEnd", baseEnd);
    SaveChecks::Enum(archive, "room2Direction", room2Direction, &RoomAroundTile::IsValid);
}

} // namespace Cindral::Dungeon::Exploration
