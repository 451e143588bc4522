#pragma once

#include "platform/scene/Component.h"
#include "platform/tweens/Ease.h"

#include <string>
#include <vector>

namespace Cindral::Scene {

// Switched on by a cinematic timeline: each time its object is enabled it moves "source" from
// where it is through the world positions the points of "path" have at that moment, in
// straight segments at "speed" units per second with "easing"; nothing without a source or
// points, or with a speed of 0 or less (that one warns at load).
class TimelinePathObject : public Brasswick::Engine::Component {
public:
    std::string source;
    std::vector<std::string> path;
    float speed = 1.0f;
    Brasswick::Engine::Ease easing = Brasswick::Engine::Ease::Linear;

    // For the scene editor: "Distance: " and the length between the points, in order.
    std::string Distance() const;
    // For the scene editor: "Total duration: " and that length over the speed, then "s".
    std::string TotalDuration() const;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

protected:
    void OnEnable() override;

private:
    float Length() const;
};

} // namespace Cindral::Scene
