#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/UIGraphicOrder.h"

namespace Brasswick::Engine {

// Clips everything under its object to its rectangle, for drawing and for the pointer.
class RectMask2D : public Component {
protected:
    // The frame's graphic order keeps the enabled ones.
    void OnEnable() override { UIGraphicOrder::MarkDirty(); }
    void OnDisable() override { UIGraphicOrder::MarkDirty(); }
};

} // namespace Brasswick::Engine
