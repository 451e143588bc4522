#pragma once

#include "platform/render/DecalPropertyGroup.h"
#include "platform/util/Color.h"

#include <memory>

namespace Brasswick::Engine {

// A decal projection group of a texture and a colour (the albedo, the emission).
class TextureColorPropertyGroup : public DecalPropertyGroup {
public:
    TextureColorPropertyGroup(DecalProjection* projection, const Color& color)
        : DecalPropertyGroup(projection), color(color)
    {
    }

    const std::shared_ptr<Texture>& GetTexture() const { return texture; }
    void SetTexture(std::shared_ptr<Texture> value) { Store(texture, value); }
    const Color& GetColor() const { return color; }
    void SetColor(const Color& value) { Store(color, value); }

private:
    std::shared_ptr<Texture> texture;
    Color color;
};

} // namespace Brasswick::Engine
