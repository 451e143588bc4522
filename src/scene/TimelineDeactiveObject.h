#pragma once

#include "platform/scene/Component.h"

#include <string>
#include <vector>

namespace Cindral::Scene {

// Switched on by a cinematic timeline: each time its object is enabled it deactivates every
// object of "objects" (paths); nothing without the list.
class TimelineDeactiveObject : public Brasswick::Engine::Component {
public:
    std::vector<std::string> objects;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

protected:
    void OnEnable() override;
};

} // namespace Cindral::Scene
