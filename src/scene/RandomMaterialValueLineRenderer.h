#pragma once

#include "platform/scene/Component.h"

namespace Cindral::Scene {

// Gives its line renderer a "_random" value uniform in [0, 1] once, when it starts, through the
// renderer's property block: the shared material stays as it is.
class RandomMaterialValueLineRenderer : public Brasswick::Engine::Component {
protected:
    void Start() override;
};

} // namespace Cindral::Scene
