#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/UIGraphicOrder.h"

namespace Brasswick::Engine {

// Put on a canvas (root or nested) to let the pointer hit the graphics that belong to it
// (those whose nearest canvas it is). A canvas without one draws but takes no pointer.
class GraphicRaycaster : public Component {
protected:
    // The frame's graphic order keeps the enabled ones.
    void OnEnable() override { UIGraphicOrder::MarkDirty(); }
    void OnDisable() override { UIGraphicOrder::MarkDirty(); }
};

} // namespace Brasswick::Engine
