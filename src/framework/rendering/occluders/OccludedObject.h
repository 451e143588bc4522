#pragma once

#include "framework/rendering/occluders/OcclusionRegistrant.h"

#include <vector>

namespace Brasswick::Engine {
class Renderer;
}

namespace Brasswick::Rendering {

// A thing that stays visible behind occluders: one entry per renderer under its object,
// inactive ones included.
class OccludedObject : public OcclusionRegistrant {
public:
    std::vector<Engine::ObjectRef<Engine::Renderer>> renderers;

    void RefreshRenderers() override;
};

} // namespace Brasswick::Rendering
