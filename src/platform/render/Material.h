#pragma once

#include "platform/render/MaterialProperties.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Brasswick::Engine {

// A shader name and its values. Copies are plain value copies (a renderer's own instance, a
// card's private material); shared materials are held by shared_ptr.
class Material {
public:
    explicit Material(std::string shaderName);

    static std::shared_ptr<Material> Create(std::string shaderName);
    // The visible stand-in for a material that could not be loaded: magenta, unlit.
    static std::shared_ptr<Material> Fallback(std::string name);
    std::shared_ptr<Material> Copy() const { return std::make_shared<Material>(*this); }

    std::string name;
    const std::string& Shader() const { return shader; }
    void SetShader(std::string value) { shader = std::move(value); }
    bool IsFallback() const { return fallback; }
    // Drawn after lower queues; -1 takes the default: 3000 for transparent and additive
    // drawing, 2000 for the rest. Floors use 1000 so that they draw before what stands on them.
    int renderQueue = -1;

    bool HasProperty(std::string_view property) const { return properties.Has(property); }
    float GetFloat(std::string_view p) const { return properties.GetFloat(p); }
    int GetInt(std::string_view p) const { return properties.GetInt(p); }
    Color GetColor(std::string_view p) const { return properties.GetColor(p); }
    glm::vec4 GetVector(std::string_view p) const { return properties.GetVector(p); }
    std::shared_ptr<Texture> GetTexture(std::string_view p) const { return properties.GetTexture(p); }
    void SetFloat(std::string p, float v) { properties.Set(std::move(p), v); }
    void SetInt(std::string p, int v) { properties.Set(std::move(p), v); }
    void SetColor(std::string p, const Color& v) { properties.Set(std::move(p), v); }
    void SetVector(std::string p, const glm::vec4& v) { properties.Set(std::move(p), v); }
    void SetTexture(std::string p, std::shared_ptr<Texture> v) { properties.Set(std::move(p), std::move(v)); }
    const MaterialProperties& Properties() const { return properties; }
    // A colour property that takes a global colour (ShaderGlobals) while it is set, and its own
    // value while it is not. Bound at load; the drawn colour follows the global every frame.
    void TakeGlobalColor(std::string property, std::string global) { globalColors[std::move(property)] = std::move(global); }
    // The global `property` takes; empty when it takes none.
    std::string_view GlobalColorOf(std::string_view property) const
    {
        const auto it = globalColors.find(property);
        return it == globalColors.end() ? std::string_view() : std::string_view(it->second);
    }
    bool TakesGlobals() const { return !globalColors.empty(); }

private:
    std::string shader;
    MaterialProperties properties;
    std::map<std::string, std::string, std::less<>> globalColors;
    bool fallback = false;
};

} // namespace Brasswick::Engine
