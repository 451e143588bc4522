/*
 * Carries a move to UI handlers as both a vector and a direction, starting at zero and None.
 */
#pragma once

#include "platform/ui/BaseEventData.h"
#include "platform/ui/MoveDirection.h"

#include <glm/vec2.hpp>

namespace Brasswick::Engine {

class AxisEventData : public BaseEventData {
public:
    using BaseEventData::BaseEventData;
    glm::vec2 moveVector{0.0f};
    MoveDirection moveDir = MoveDirection::None;
};

} // namespace Brasswick::Engine
