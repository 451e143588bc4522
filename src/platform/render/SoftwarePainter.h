#pragma once

#include "platform/render/DrawList.h"

#include <filesystem>
#include <memory>
#include <string>

struct SDL_Renderer;
struct SDL_Surface;

namespace Brasswick::Engine {

class Texture;

// Draws a frame's draw list with SDL's renderer: each view's clear, its sorted triangles in
// batches of one blend and texture (SDL_RenderGeometry), then the full-screen passes as tinted overlays,
// then the title cards (panel, image, text).
// The one place where our bottom-left screen origin becomes SDL's top-left one. Used by the
// window and, on a software renderer over a plain surface, by screenshots and render targets,
// so headless pictures are the same pixels the window shows.
class SoftwarePainter {
public:
    // Views that target a texture are skipped; `scale` multiplies every position (super-size).
    static void Paint(SDL_Renderer* renderer, const DrawList& frame, int height, float scale = 1.0f);
    // The whole frame as a picture of `scale` times its size (at most 8192 a side), or null.
    static std::shared_ptr<Texture> PaintFrame(const DrawList& frame, int scale, std::string& error);
    // The whole frame as a PNG file.
    static bool WritePng(const DrawList& frame, const std::filesystem::path& file, std::string& error, int scale = 1);
    // A picture's PNG encoding.
    static bool EncodePng(const Texture& texture, std::string& bytes, std::string& error);
    // One view into a texture of its own size (the camera's render target).
    static bool PaintView(const DrawList::View& view, Texture& target);
    // A texture as a PNG.
    static bool WriteTexturePng(const Texture& texture, const std::filesystem::path& file, std::string& error);
    // An SDL surface of any format as an RGBA texture; null when it is over 8192 a side or
    // cannot be converted. The surface stays the caller's.
    static std::shared_ptr<Texture> CopySurface(SDL_Surface* surface, std::string name);
};

} // namespace Brasswick::Engine
