#pragma once

#include "platform/render/Texture.h"

namespace Brasswick::Engine {

// An off-screen picture a camera draws into. The pixels hold the target camera's last frame
// (painted at the end of each frame); format, depth bits and samples are recorded only.
class RenderTexture : public Texture {
public:
    enum class Format { Default, ARGB32, ARGBHalf, RFloat };

    RenderTexture(int width, int height, int depthBits = 0, Format format = Format::Default);
    // Same size, depth, format and samples as `other`.
    static RenderTexture Like(const RenderTexture& other);

    int DepthBits() const { return depthBits; }
    Format GetFormat() const { return format; }
    int antiAliasing = 1;
    bool sRGB = false;
    bool IsCreated() const { return created; }
    // Clears the pixels to transparent black, keeping the buffer and its size; IsCreated is
    // false until the texture is drawn into again.
    void Release();
    void MarkDrawn() { created = true; }

private:
    int depthBits;
    Format format;
    bool created = true;
};

} // namespace Brasswick::Engine
