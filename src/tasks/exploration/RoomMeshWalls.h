#pragma once

#include "tasks/exploration/RoomMeshSides.h"

namespace Cindral::Dungeon::Exploration {

// The walls of a room tile, mesh "Walls": a quad rising from every open side to height 1, its
// top edge leaning 0.1 into the room. Walls meeting at a corner share their top point. The
// object is then scaled to (1, 5, 1): the room tile's hover scales it from (1, 0, 1).
class RoomMeshWalls : public RoomMeshSides {
public:
    // One quad per open side.
    int GetNbMeshes() const override;
    void DrawAreaSide(glm::vec2 cell, glm::vec3 side) override;

protected:
    const char* MeshName() const override { return "Walls"; }
    void AfterCreate() override;
};

} // namespace Cindral::Dungeon::Exploration
