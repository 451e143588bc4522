/*
 * Builds a sprite over a shared texture; the short form measures the whole texture and passes its
 * defaults to the full one.
 */
#include "platform/render/Sprite.h"

#include "platform/render/Texture.h"

namespace Brasswick::Engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture)
{
    // Tested before the next line reads the texture's size.
    if (!texture) return nullptr;
    const glm::vec4 rect(0.0f, 0.0f, static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
    return Create(std::move(texture), rect, {0.5f, 0.5f}, 100.0f);
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, glm::vec4 rect, glm::vec2 pivot,
                                       float pixelsPerUnit)
{
    if (!texture) return nullptr;
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = std::move(texture);
    sprite->rect = rect;
    sprite->pivot = pivot;
    // Zero, negative and NaN all fail the comparison and become 100.
    sprite->pixelsPerUnit = pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f;
    return sprite;
}

} // namespace Brasswick::Engine
