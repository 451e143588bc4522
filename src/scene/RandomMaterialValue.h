#pragma once

#include "platform/scene/Component.h"

namespace Brasswick::Engine {
class GameObject;
class Renderer;
}

namespace Cindral::Scene {

// Gives its renderer a "_random" value uniform in [0, 1] once, when it starts, through the
// renderer's property block: the shared material stays as it is.
class RandomMaterialValue : public Brasswick::Engine::Component {
public:
    // Sets the renderer's block value; a null renderer warns, naming the object and `component`.
    static void SetRandomBlock(Brasswick::Engine::Renderer* renderer, const Brasswick::Engine::GameObject& owner,
                               const char* component);

protected:
    void Start() override;
};

} // namespace Cindral::Scene
