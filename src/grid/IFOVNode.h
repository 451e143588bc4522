#pragma once

#include <glm/vec3.hpp>

namespace Cindral::FOV {

// A node sight can reach: where it stands.
class IFOVNode {
public:
    virtual ~IFOVNode() = default;
    virtual glm::vec3 Position() const = 0;
};

} // namespace Cindral::FOV
