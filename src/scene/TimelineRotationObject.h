#pragma once

#include "platform/scene/Component.h"

#include <glm/vec3.hpp>

#include <string>

namespace Cindral::Scene {

// Switched on by a cinematic timeline: each time its object is enabled it sets the local
// rotation of "source" to "localEulerAngles" (degrees) at once; nothing without a source.
class TimelineRotationObject : public Brasswick::Engine::Component {
public:
    std::string source;
    glm::vec3 localEulerAngles{0.0f};

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

protected:
    void OnEnable() override;
};

} // namespace Cindral::Scene
