#pragma once

#include <glm/vec3.hpp>

#include <cmath>
#include <vector>

namespace Cindral::Dungeon::Grids {

// The distance a flood measures between two positions: on the ground plane, height ignored.
// Steps stored ahead of a flood use this same function, so they match to the last bit.
inline float HorizontalDistance(const glm::vec3& a, const glm::vec3& b)
{
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

// What a node offers a flood: its neighbours and its world position.
template <class T>
class IBFSNode {
public:
    virtual ~IBFSNode() = default;
    virtual const std::vector<T*>& GetBFSConnectedNodes() const = 0;
    virtual glm::vec3 GetPosition() const = 0;
};

} // namespace Cindral::Dungeon::Grids
