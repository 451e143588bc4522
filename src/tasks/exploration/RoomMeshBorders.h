#pragma once

#include "tasks/exploration/RoomMeshSides.h"

namespace Cindral::Dungeon::Exploration {

// The flat outline of a room tile, mesh "Borders": a strip 0.2 wide outside every open side.
// Strips meeting at a corner share a mitre edge and a straight run of cells gives one strip.
class RoomMeshBorders : public RoomMeshSides {
public:
    // Per open side, 1 plus its diagonal cells outside the room: an upper bound, as one quad
    // is drawn per open side.
    int GetNbMeshes() const override;
    void DrawAreaSide(glm::vec2 cell, glm::vec3 side) override;

protected:
    const char* MeshName() const override { return "Borders"; }
};

} // namespace Cindral::Dungeon::Exploration
