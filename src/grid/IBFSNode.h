#pragma once

#include <glm/vec3.hpp>

#include <vector>

namespace Cindral::Dungeon::Grids {

// What a node offers a flood: its neighbours and its world position.
template <class T>
class IBFSNode {
public:
    virtual ~IBFSNode() = default;
    virtual const std::vector<T*>& GetBFSConnectedNodes() const = 0;
    virtual glm::vec3 GetPosition() const = 0;
};

} // namespace Cindral::Dungeon::Grids
