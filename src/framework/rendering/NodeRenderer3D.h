#pragma once

#include "platform/scene/Component.h"

#include <vector>

namespace Brasswick::Rendering {

class NodeRenderer3DModel;

// The renderer component of a grid entity. Its points come with the 3D view; the waiting steps
// look for the animation controller below it, nodes listen to its model parts.
class NodeRenderer3D : public Brasswick::Engine::Component {
public:
    // The 3D model parts on its object and below, inactive ones included; none when it has none.
    std::vector<NodeRenderer3DModel*> GetModels() const;
};

} // namespace Brasswick::Rendering
