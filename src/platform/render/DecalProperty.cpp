/*
 * Builds override entries of each kind, all of them disabled until someone sets `enabled`. The
 * braces fill name, id and kind by position, so those must remain the first three fields, in that
 * order.
 */
#include "platform/render/DecalProperty.h"

namespace Brasswick::Engine {

DecalProperty DecalProperty::MakeColor(std::string name, std::string id, const Color& color)
{
    DecalProperty p{std::move(name), std::move(id), Kind::Color};
    p.color = color;
    return p;
}

DecalProperty DecalProperty::MakeHdrColor(std::string name, std::string id, const Color& color, float intensity)
{
    DecalProperty p{std::move(name), std::move(id), Kind::HdrColor};
    p.color = color;
    // Kept apart from the colour; Decal::RefreshProperties multiplies the two.
    p.value = intensity;
    return p;
}

DecalProperty DecalProperty::MakeFloat(std::string name, std::string id, float value)
{
    DecalProperty p{std::move(name), std::move(id), Kind::Float};
    p.value = value;
    return p;
}

DecalProperty DecalProperty::MakeVector(std::string name, std::string id, const glm::vec4& vector)
{
    DecalProperty p{std::move(name), std::move(id), Kind::Vector};
    p.vector = vector;
    return p;
}

} // namespace Brasswick::Engine
