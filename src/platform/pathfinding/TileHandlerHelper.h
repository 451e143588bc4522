#pragma once

#include "platform/scene/Component.h"

namespace Brasswick::Engine {

// The tile-handler of navigation-mesh cutting. No graph here uses tiles, and nothing adds
// this component, so a lookup for it among the path finder's objects answers none.
class TileHandlerHelper : public Component {
};

} // namespace Brasswick::Engine
