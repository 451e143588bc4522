#pragma once

#include "platform/pathfinding/IGraphScanSource.h"
#include "platform/util/Guid.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <string>

namespace Brasswick::Engine {

// How a grid graph is laid out and scanned. Defaults are those of a fresh graph; the battle
// grids set what they need.
struct GridGraphSettings {
    enum class Neighbours { Four, Eight };

    // The collision test: an upright probe on every cell's ground point. A mask of 0 tests nothing.
    struct Collision {
        bool enabled = true;
        IGraphScanSource::Shape shape = IGraphScanSource::Shape::Capsule;
        float diameter = 1.0f;
        float height = 2.0f;
        float offset = 0.0f;
        std::uint32_t mask = 0;
    };

    // The height test: a ray down from `rayHeight` above the graph's centre against `mask`.
    struct Height {
        bool enabled = true;
        std::uint32_t mask = ~0u;
        float rayHeight = 100.0f;
        bool unwalkableWhenNoGround = true;
    };

    std::string name;
    Guid guid;
    int width = 0;
    int depth = 0;
    float nodeSize = 1.0f;
    // Only 1 and 0 are supported; other values are refused when the graph is added.
    float aspectRatio = 1.0f;
    float isometricAngle = 0.0f;
    glm::vec3 center{0.0f};
    Neighbours neighbours = Neighbours::Eight;
    // Off: a diagonal step needs both side cells open; on: one is enough.
    bool cutCorners = true;
    float maxClimb = 0.4f;
    // Degrees between the ground normal and up above which a cell is unwalkable.
    float maxSlope = 90.0f;
    int erosionIterations = 0;
    std::uint32_t initialPenalty = 0;
    Collision collision;
    Height height;
};

} // namespace Brasswick::Engine
