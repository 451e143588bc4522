/*
 * Holds four shader inputs, each as a value plus the property name that Apply writes it under.
 * GenerateIDs fills in the names, so it has to run before Apply or anything else that uses them.
 * The setters pass through Store instead of assigning the fields themselves.
 */
#pragma once

#include "platform/render/DecalPropertyGroup.h"

#include <glm/vec4.hpp>

#include <memory>
#include <string>

namespace Brasswick::Rendering {

// The scrolling noise of a pattern decal: "_Scroll", "_NoiseTex", "_NoiseTiling", and
// "_RandomValue" (drawn in 0..1 when the group is made).
class PatternPropertyGroup : public Engine::DecalPropertyGroup {
public:
    explicit PatternPropertyGroup(Engine::DecalProjection* projection);

    const glm::vec4& GetScroll() const { return scroll; }
    void SetScroll(const glm::vec4& value) { Store(scroll, value); }
    const std::shared_ptr<Engine::Texture>& GetNoise() const { return noise; }
    void SetNoise(std::shared_ptr<Engine::Texture> value) { Store(noise, value); }
    const glm::vec4& GetNoiseTiling() const { return noiseTiling; }
    void SetNoiseTiling(const glm::vec4& value) { Store(noiseTiling, value); }
    float GetRandomValue() const { return randomValue; }
    void SetRandomValue(float value) { Store(randomValue, value); }

    // Public because UnlitEmissivePattern::UpdateProperties reads the names to address its
    // overrides.
    std::string _Scroll;
    std::string _NoiseTex;
    std::string _NoiseTiling;
    std::string _RandomValue;

    void GenerateIDs() override;
    void Apply(Engine::Material& material) const override;

private:
    glm::vec4 scroll{0.0f};
    // Null until SetNoise is called; Apply hands it to the material either way.
    std::shared_ptr<Engine::Texture> noise;
    glm::vec4 noiseTiling{1.0f, 1.0f, 0.0f, 0.0f};
    // Has no default here: the constructor must set it.
    float randomValue;
};

} // namespace Brasswick::Rendering
