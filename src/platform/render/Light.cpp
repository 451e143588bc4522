/*
 * Keeps the enabled lights in the order they were enabled and picks from them the one to shade
 * with. Main searches that list afresh on each call, so a change to a light's type or main mark
 * counts at once.
 */
#include "platform/render/Light.h"

#include "platform/render/RenderFields.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"

#include <algorithm>

namespace Brasswick::Engine {

Light* Light::Main()
{
    // A marked light wins whatever its type, so a point light can be chosen over a directional
    // one.
    for (Light* light : enabledLights) {
        if (light->isMain) return light;
    }
    for (Light* light : enabledLights) {
        if (light->type == Type::Directional) return light;
    }
    return enabledLights.empty() ? nullptr : enabledLights.front();
}

glm::vec3 Light::Direction() const { return GetTransform()->TransformDirection({0.0f, 0.0f, 1.0f}); }

void Light::OnEnable() { enabledLights.push_back(this); }

void Light::OnDisable() { std::erase(enabledLights, this); }

void Light::LoadFields(const FieldReader& fields)
{
    // A missing type means directional, whatever the light held before.
    const std::string kind = fields.GetString("type", "directional");
    if (kind == "directional") type = Type::Directional;
    else if (kind == "point") type = Type::Point;
    else fields.Fail("type", "must be directional or point");
    intensity = fields.GetFloat("intensity", intensity);
    range = fields.GetFloat("range", range);
    color = RenderFields::ReadColor(fields, "color", color);
    isMain = fields.GetBool("main", isMain);
}

} // namespace Brasswick::Engine
