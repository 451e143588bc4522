#pragma once

#include "framework/rendering/occluders/OcclusionRegistrant.h"

namespace Brasswick::Rendering {

// Scenery that can hide things: one entry per renderer under its object that is active.
class Occluder : public OcclusionRegistrant {
public:
    void RefreshRenderers() override;
};

} // namespace Brasswick::Rendering
