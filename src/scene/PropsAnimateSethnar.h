#pragma once

#include "platform/scene/Component.h"

#include <memory>

namespace Brasswick::Engine {
class Tween;
}

namespace Cindral::Scene {

// A prop floating in the second lord's tomb: it rises or sinks by a random offset in
// [-0.5, 1] from its starting height over 1 to 4 s and comes back (in-out sine), then floats
// to a new offset; disabling holds it, enabling goes on.
class PropsAnimateSethnar : public Brasswick::Engine::Component {
public:
    float originY = 0.0f;
    std::shared_ptr<Brasswick::Engine::Tween> tween;

    void RandomY();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

} // namespace Cindral::Scene
