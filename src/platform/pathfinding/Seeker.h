#pragma once

#include "platform/scene/Component.h"

namespace Brasswick::Engine {

class Path;

// A unit's path post-processor: runs the enabled PathModifier components of its own object
// on a computed path, in ascending Order (equal orders keep their component order). Paths
// with an error are left alone.
class Seeker : public Component {
public:
    void PostProcess(Path& path) const;
};

} // namespace Brasswick::Engine
