/*
 * Gives a new texture a zero-filled buffer of four bytes a pixel, after bringing its size into
 * range.
 */
#include "platform/render/Texture.h"

#include "platform/core/Log.h"

#include <algorithm>

namespace Brasswick::Engine {

Texture::Texture(std::string textureName, int w, int h) : name(std::move(textureName))
{
    if (!ValidSize(w, h)) {
        Log::Error("Texture '" + name + "': size " + std::to_string(w) + "x" + std::to_string(h)
                   + " is outside 1.." + std::to_string(kMaxSide) + "; clamped");
    }
    // Each side is clamped alone: 0x9000 becomes 1x8192, which takes 32768 bytes.
    width = std::clamp(w, 1, kMaxSide);
    height = std::clamp(h, 1, kMaxSide);
    pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u, 0);
}

} // namespace Brasswick::Engine
