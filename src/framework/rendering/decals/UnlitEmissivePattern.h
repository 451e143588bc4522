#pragma once

#include "framework/rendering/decals/PatternPropertyGroup.h"
#include "platform/render/AlbedoPropertyGroup.h"
#include "platform/render/DecalProjection.h"
#include "platform/render/EmissivePropertyGroup.h"

#include <memory>

namespace Brasswick::Rendering {

// An unlit decal projection with an emissive colour and a scrolling noise pattern.
// Overrides: "Albedo", "Emission", "Scroll", "Noise Tiling" and "Random Value" (a new random
// number at every update, switched on, so that decals placed together do not pulse in step).
class UnlitEmissivePattern : public Engine::DecalProjection {
public:
    static constexpr const char* kShader = "Brasswick/Decal/Unlit/EmissivePattern";

    MaterialList forwardMaterials;
    MaterialList deferredOpaqueMaterials;
    MaterialList deferredTransparentMaterials;
    std::unique_ptr<Engine::AlbedoPropertyGroup> albedo;
    std::unique_ptr<Engine::EmissivePropertyGroup> emissive;
    std::unique_ptr<PatternPropertyGroup> pattern;

    const MaterialList& ForwardMaterials() override;
    const MaterialList& DeferredOpaqueMaterials() override { return ForwardMaterials(); }
    const MaterialList& DeferredTransparentMaterials() override { return ForwardMaterials(); }
    void Apply(Engine::Material& material) override;
    void Enable() override;
    void GenerateIDs() override;
    void UpdateProperties(std::vector<Engine::DecalProperty>& overrides) override;
    void DestroyMaterials() override;
};

} // namespace Brasswick::Rendering
