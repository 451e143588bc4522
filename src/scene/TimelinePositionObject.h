#pragma once

#include "platform/scene/Component.h"
#include "platform/tweens/Ease.h"

#include <string>

namespace Cindral::Scene {

// Switched on by a cinematic timeline: each time its object is enabled it moves "source" to
// where "destination" is at that moment (world positions), over "duration" s with "easing";
// nothing unless both paths name objects.
class TimelinePositionObject : public Brasswick::Engine::Component {
public:
    std::string source;
    std::string destination;
    float duration = 1.0f;
    Brasswick::Engine::Ease easing = Brasswick::Engine::Ease::Linear;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

protected:
    void OnEnable() override;
};

} // namespace Cindral::Scene
