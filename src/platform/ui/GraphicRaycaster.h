#pragma once

#include "platform/scene/Component.h"

namespace Brasswick::Engine {

// Put on a canvas (root or nested) to let the pointer hit the graphics that belong to it
// (those whose nearest canvas it is). A canvas without one draws but takes no pointer.
class GraphicRaycaster : public Component {};

} // namespace Brasswick::Engine
