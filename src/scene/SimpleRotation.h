#pragma once

#include "platform/scene/Component.h"

namespace Cindral::Scene {

// Turns its object about its parent's up axis at `angularVelocity` degrees a second (10).
class SimpleRotation : public Brasswick::Engine::Component {
public:
    float angularVelocity = 10.0f;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

protected:
    void Update() override;
};

} // namespace Cindral::Scene
