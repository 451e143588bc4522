/*
 * Turns a marker placed in the room into the ordered pairs of grid cells that a fire wave crosses.
 * LoadFields reads the child paths and the limit, Awake resolves the paths into object references,
 * and GetLaneCells walks the grid from the cells under the two tiles, so it depends on Awake
 * having run.
 */
#include "entities/NodeVexilOrrivaxFireWaveDirection.h"

#include "entities/SceneObjectPath.h"
#include "grid/Grid.h"
#include "grid/GridNode.h"
#include "platform/core/Log.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Cindral::Dungeon::Entities {

using Brasswick::Engine::ChildPath;
using Brasswick::Engine::GameObject;

namespace {

// The order is shared: paths[i] holds the path of entry i, and Awake fills its references by the
// same index.
constexpr ChildPath::Field FIELDS[] = {{"vfxStart"}, {"tile1"}, {"tile2"}};

std::string Describe(const GameObject& object)
{
    return "Fire-wave lane " + SceneObjectPath(object);
}

} // namespace

glm::ivec2 NodeVexilOrrivaxFireWaveDirection::Step(DIRECTION direction)
{
    switch (direction) {
    case DIRECTION::Z: return {0, 1};
    case DIRECTION::MINUS_Z: return {0, -1};
    case DIRECTION::X: return {1, 0};
    case DIRECTION::MINUS_X: return {-1, 0};
    }
    return {0, 0};
}

void NodeVexilOrrivaxFireWaveDirection::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    Component::LoadFields(fields);
    ChildPath::Load(fields, FIELDS, paths);
    positionLimit = fields.GetFloat("positionLimit", positionLimit);
}

void NodeVexilOrrivaxFireWaveDirection::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    Component::CheckFieldPaths(fields);
    ChildPath::CheckAll(fields, *GetGameObject(), FIELDS, paths);
}

void NodeVexilOrrivaxFireWaveDirection::Awake()
{
    const GameObject& owner = *GetGameObject();
    Brasswick::Engine::ObjectRef<GameObject>* refs[] = {&vfxStart, &tile1, &tile2};
    for (int i = 0; i < 3; ++i) {
        // An empty path leaves its reference unset; for a tile, GetLaneCells reports that when the
        // lane is asked for.
        if (!paths[i].empty()) *refs[i] = ChildPath::FindObject(owner, paths[i]);
    }
}

std::vector<NodeVexilOrrivaxFireWaveDirection::CellPair>
NodeVexilOrrivaxFireWaveDirection::GetLaneCells(const Grids::Grid& grid, DIRECTION direction) const
{
    std::vector<CellPair> cells;
    GameObject* starts[] = {tile1.Get(), tile2.Get()};
    const char* names[] = {"tile1", "tile2"};
    Grids::GridNode* lane[2] = {nullptr, nullptr};
    for (int i = 0; i < 2; ++i) {
        // The tile's world position picks the cell, so moving the tile object moves the start of
        // the lane.
        if (starts[i]) lane[i] = grid.GetNode(starts[i]->GetTransform().Position());
        if (!lane[i]) {
            Brasswick::Engine::Log::Warning(Describe(*GetGameObject()) + ": " + names[i] +
                                            (starts[i] ? ": no cell under it" : ": not set") + "; the lane is skipped");
            return cells;
        }
    }
    // The step's second component is a move along grid z, not height; each cell's own y is passed
    // on unchanged.
    const glm::ivec2 step = Step(direction);
    while (true) {
        // The start pair is added before any test, so once both starts have cells the result holds
        // at least one pair, even if that pair lies below the limit.
        cells.emplace_back(lane[0], lane[1]);
        Grids::GridNode* next1 = grid.GetNode(lane[0]->x + step.x, lane[0]->y, lane[0]->z + step.y);
        Grids::GridNode* next2 = grid.GetNode(lane[1]->x + step.x, lane[1]->y, lane[1]->z + step.y);
        // Both lanes end together, which keeps every pair complete. The limit looks at lane 1
        // alone and is strict: with positionLimit 5, a next cell at z 5 is still crossed and one
        // at 4.9 ends the walk.
        if (!next1 || !next2 || next1->Position().z < positionLimit) break;
        lane[0] = next1;
        lane[1] = next2;
    }
    return cells;
}

} // namespace Cindral::Dungeon::Entities
