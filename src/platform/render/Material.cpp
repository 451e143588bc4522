/*
 * Builds materials; a fallback differs from a created one in its fixed shader, its magenta _Color
 * and the flag that IsFallback reports.
 */
#include "platform/render/Material.h"

namespace Brasswick::Engine {

// name copies the string before shader moves from it, which relies on name being declared first in
// the class.
Material::Material(std::string shaderName) : name(shaderName), shader(std::move(shaderName)) {}

std::shared_ptr<Material> Material::Create(std::string shaderName)
{
    return std::make_shared<Material>(std::move(shaderName));
}

std::shared_ptr<Material> Material::Fallback(std::string materialName)
{
    auto material = std::make_shared<Material>("Hidden/Fallback");
    material->name = std::move(materialName);
    material->SetColor("_Color", Color{1.0f, 0.0f, 1.0f, 1.0f});
    material->fallback = true;
    return material;
}

} // namespace Brasswick::Engine
