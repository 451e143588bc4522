#pragma once

#include "platform/scene/Component.h"
#include "platform/util/Color.h"

#include <glm/vec3.hpp>

#include <vector>

namespace Brasswick::Engine {

// A directional or point light. The software pipeline shades with the main light only (the
// first enabled directional one, else the first enabled light); the others, the flare
// brightness and the shadow distance are recorded.
// Content fields: type ("directional", "point"), intensity, color, range, main (bool).
class Light : public Component {
public:
    enum class Type { Directional, Point };

    Type type = Type::Directional;
    float intensity = 1.0f;
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    float range = 10.0f;
    float flareBrightness = 1.0f;
    float shadowDistance = 50.0f;
    bool isMain = false;

    // The light the pipeline shades with: one marked main, else the first directional one,
    // else the first light; null when none is enabled.
    static Light* Main();
    static const std::vector<Light*>& AllLights() { return enabledLights; }
    // The way the light shines (its +Z).
    glm::vec3 Direction() const;

    void LoadFields(const FieldReader& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static inline std::vector<Light*> enabledLights;
};

} // namespace Brasswick::Engine
