#pragma once

#include "platform/render/Bounds.h"

namespace Brasswick::Camera {

// Anything that gives an axis-aligned box: a room's floor, a timeline step's framing area.
class IBoundable {
public:
    virtual ~IBoundable() = default;
    virtual Engine::Bounds Get() const = 0;
};

} // namespace Brasswick::Camera
