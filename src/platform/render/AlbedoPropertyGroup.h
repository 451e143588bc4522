#pragma once

#include "platform/render/DecalPropertyGroup.h"
#include "platform/util/Color.h"

#include <memory>
#include <string>

namespace Brasswick::Engine {

// A decal projection's albedo: texture "_MainTex" and colour "_Color".
class AlbedoPropertyGroup : public DecalPropertyGroup {
public:
    using DecalPropertyGroup::DecalPropertyGroup;

    const std::shared_ptr<Texture>& GetTexture() const { return texture; }
    void SetTexture(std::shared_ptr<Texture> value) { Store(texture, value); }
    const Color& GetColor() const { return color; }
    void SetColor(const Color& value) { Store(color, value); }

    std::string _MainTex;
    std::string _Color;

    void GenerateIDs() override;
    void Apply(Material& material) const override;

private:
    std::shared_ptr<Texture> texture;
    Color color{1, 1, 1, 1};
};

} // namespace Brasswick::Engine
