#pragma once

#include "platform/render/DrawList.h"

#include <filesystem>
#include <string>

struct SDL_Renderer;

namespace Brasswick::Engine {

class Texture;

// Draws a frame's draw list with SDL's renderer: each view's clear, its sorted triangles in
// batches of one blend (SDL_RenderGeometry), then the full-screen passes as tinted overlays.
// The one place where our bottom-left screen origin becomes SDL's top-left one. Used by the
// window and, on a software renderer over a plain surface, by screenshots and render targets,
// so headless pictures are the same pixels the window shows.
class SoftwarePainter {
public:
    // Views that target a texture are skipped.
    static void Paint(SDL_Renderer* renderer, const DrawList& frame, int height);
    // The whole frame as a PNG of frame.width x frame.height (at most 8192 a side).
    static bool WritePng(const DrawList& frame, const std::filesystem::path& file, std::string& error);
    // One view into a texture of its own size (the camera's render target).
    static bool PaintView(const DrawList::View& view, Texture& target);
    // A texture as a PNG.
    static bool WriteTexturePng(const Texture& texture, const std::filesystem::path& file, std::string& error);
};

} // namespace Brasswick::Engine
