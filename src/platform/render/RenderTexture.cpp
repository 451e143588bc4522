/*
 * Makes a new texture from another's settings, and blanks one in place so that its buffer keeps
 * its size.
 */
#include "platform/render/RenderTexture.h"

namespace Brasswick::Engine {

RenderTexture::RenderTexture(int w, int h, int depth, Format textureFormat)
    : Texture("RenderTexture", w, h), depthBits(depth), format(textureFormat)
{
}

RenderTexture RenderTexture::Like(const RenderTexture& other)
{
    // Only the settings carry over; the pixels of `other` are not copied.
    RenderTexture copy(other.width, other.height, other.depthBits, other.format);
    copy.antiAliasing = other.antiAliasing;
    copy.sRGB = other.sRGB;
    return copy;
}

void RenderTexture::Release()
{
    std::fill(pixels.begin(), pixels.end(), 0);
    created = false;
}

} // namespace Brasswick::Engine
