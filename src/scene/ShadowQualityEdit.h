#pragma once

#include "platform/scene/Component.h"

namespace Cindral::Scene {

// The game-wide shadow distance of a scene: `shadowDistance` while enabled, back to
// `shadowDistanceDefault` (40) when disabled.
class ShadowQualityEdit : public Brasswick::Engine::Component {
public:
    float shadowDistanceDefault = 40.0f;
    float shadowDistance = 40.0f;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Cindral::Scene
