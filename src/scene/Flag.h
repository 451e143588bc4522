#pragma once

#include "platform/scene/Component.h"

#include <memory>

namespace Brasswick::Engine {
class Material;
}

namespace Cindral::Scene {

// A flag cloth: its renderer's own material instance gets a "_random" offset in
// [-0.03, 0.03] when it starts, so flags side by side do not wave in step.
class Flag : public Brasswick::Engine::Component {
public:
    std::shared_ptr<Brasswick::Engine::Material> matdrapeau;

protected:
    void Start() override;
};

} // namespace Cindral::Scene
