#pragma once

#include "entities/renderers/NodeRendererMaterialModel.h"

namespace Cindral::Dungeon::Entities {

// The material part of an enemy model: the blink-shift dissolve.
class NodeRendererMaterialVexil : public NodeRendererMaterialModel {
public:
    // "_Blinkshifting" of the body instances that have it, linearly to the target over the
    // duration, after stopping what runs on them.
    void BlinkShift(float duration, float targetValue);
    void BlinkShiftDeath(float duration) { BlinkShift(duration, 0.0f); }
};

} // namespace Cindral::Dungeon::Entities
