#pragma once

#include <glm/vec3.hpp>

#include <span>

namespace Cindral::Dungeon::Grids {

class IGridNodeDirection;

// What a grid asks its layout: the directions a cell has, how a world step maps to one of them,
// the size of a cell and the resolutions of cells and indices.
class IGridConfig {
public:
    virtual ~IGridConfig() = default;

    // The directions in the layout's probing order.
    virtual std::span<const IGridNodeDirection* const> GetAvailableDirection() const = 0;
    // The direction of the step from one world point to another.
    virtual const IGridNodeDirection& GetDirection(const glm::vec3& from, const glm::vec3& to) const = 0;
    virtual glm::vec3 GetNodeSize() const = 0;
    virtual int GetGridResolution() const = 0;
    virtual int GetIndexResolution() const = 0;
    // How far from a cell's centre, along x and z, its outer sample points lie.
    virtual float GetInnerPointFactor() const = 0;
};

} // namespace Cindral::Dungeon::Grids
