/*
 * Changes one placed cone through its decal's override list and its transform. Awake finds the
 * decal and the angle's slot; the colour and angle setters then edit an entry, switch it on and
 * refresh the decal, while height and length only change the local scale.
 */
#include "framework/rendering/decals/UnlitConeObject.h"

#include "platform/render/Decal.h"
#include "platform/scene/GameObject.h"

namespace Brasswick::Rendering {

void UnlitConeObject::Awake()
{
    projection = GetGameObject()->GetComponent<Engine::Decal>();
    if (!projection) return;
    const auto& overrides = projection->properties;
    // The first match wins: with overrides "Albedo", "ConeAngle" the index becomes 1.
    for (std::size_t i = 0; i < overrides.size(); ++i) {
        if (overrides[i].name == "ConeAngle") {
            coneAnglePropertyIndex = static_cast<int>(i);
            break;
        }
    }
}

void UnlitConeObject::SetColor(const Engine::Color& color)
{
    Engine::Decal* decal = projection.Get();
    if (!decal || decal->properties.empty()) return;
    decal->properties[0].color = color;
    decal->properties[0].enabled = true;
    decal->RefreshProperties();
}

void UnlitConeObject::SetAngle(float angle)
{
    // The list can be shorter than when Awake searched it, so the index is checked again before
    // use.
    Engine::Decal* decal = projection.Get();
    if (!decal || coneAnglePropertyIndex < 0
        || static_cast<std::size_t>(coneAnglePropertyIndex) >= decal->properties.size()) {
        return;
    }
    auto& entry = decal->properties[static_cast<std::size_t>(coneAnglePropertyIndex)];
    entry.value = angle;
    entry.enabled = true;
    decal->RefreshProperties();
}

void UnlitConeObject::SetHeight(float height)
{
    Engine::Transform& t = GetGameObject()->GetTransform();
    const glm::vec3 scale = t.LocalScale();
    t.SetLocalScale({scale.x, height, scale.z});
}

// Length drives x and z together and keeps y: scale (4, 3, 4) with length 6 becomes (6, 3, 6).
void UnlitConeObject::SetLength(float length)
{
    Engine::Transform& t = GetGameObject()->GetTransform();
    t.SetLocalScale({length, t.LocalScale().y, length});
}

} // namespace Brasswick::Rendering
