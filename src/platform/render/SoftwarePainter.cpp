#include "platform/render/SoftwarePainter.h"

#include "platform/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <vector>

namespace Brasswick::Engine {

namespace {

SDL_BlendMode ToSdl(DrawList::Blend blend)
{
    switch (blend) {
    case DrawList::Blend::Alpha: return SDL_BLENDMODE_BLEND;
    case DrawList::Blend::Add: return SDL_BLENDMODE_ADD;
    case DrawList::Blend::None: break;
    }
    return SDL_BLENDMODE_NONE;
}

std::uint8_t Byte(float value) { return Color32::ToByte(value); }

void PaintOneView(SDL_Renderer* renderer, const DrawList::View& view, int height)
{
    // Our rows count from the bottom, SDL's from the top.
    const auto flip = [height](float y) { return static_cast<float>(height) - y; };
    const SDL_Rect rect{view.viewport.x, height - (view.viewport.y + view.viewport.w), view.viewport.z, view.viewport.w};
    if (view.clear) {
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, Byte(view.clearColor.r), Byte(view.clearColor.g), Byte(view.clearColor.b), 255);
        SDL_RenderFillRect(renderer, &rect);
    }
    SDL_RenderSetClipRect(renderer, &rect);
    std::vector<SDL_Vertex> batch;
    batch.reserve(view.triangles.size() * 3);
    DrawList::Blend current = DrawList::Blend::None;
    const auto flush = [&] {
        if (batch.empty()) return;
        SDL_SetRenderDrawBlendMode(renderer, ToSdl(current));
        SDL_RenderGeometry(renderer, nullptr, batch.data(), static_cast<int>(batch.size()), nullptr, 0);
        batch.clear();
    };
    for (const DrawList::Triangle& triangle : view.triangles) {
        if (triangle.blend != current) {
            flush();
            current = triangle.blend;
        }
        for (const DrawList::Vertex& v : triangle.v) {
            SDL_Vertex out{};
            out.position = {v.position.x, flip(v.position.y)};
            out.color = {v.color.r, v.color.g, v.color.b, triangle.blend == DrawList::Blend::None ? std::uint8_t(255) : v.color.a};
            batch.push_back(out);
        }
    }
    flush();
    SDL_RenderSetClipRect(renderer, nullptr);
}

SDL_Surface* SurfaceOf(const Texture& texture)
{
    return SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(texture.Pixels().data()), texture.Width(),
                                              texture.Height(), 32, texture.Width() * 4, SDL_PIXELFORMAT_RGBA32);
}

} // namespace

void SoftwarePainter::Paint(SDL_Renderer* renderer, const DrawList& frame, int height)
{
    for (const DrawList::View& view : frame.views) {
        if (!view.toTexture) PaintOneView(renderer, view, height);
    }
    for (const DrawList::Pass& pass : frame.passes) {
        if (pass.material.empty() || pass.fade <= 0.0f) continue;  // a plain copy changes nothing
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer, Byte(pass.tint.r), Byte(pass.tint.g), Byte(pass.tint.b), Byte(pass.fade));
        SDL_RenderFillRect(renderer, nullptr);
    }
}

bool SoftwarePainter::WritePng(const DrawList& frame, const std::filesystem::path& file, std::string& error)
{
    if (!Texture::ValidSize(frame.width, frame.height)) {
        error = "screen size " + std::to_string(frame.width) + "x" + std::to_string(frame.height) + " is out of range";
        return false;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, frame.width, frame.height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        error = SDL_GetError();
        return false;
    }
    bool ok = false;
    if (SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface)) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        Paint(renderer, frame, frame.height);
        SDL_RenderFlush(renderer);
        ok = IMG_SavePNG(surface, file.c_str()) == 0;
        if (!ok) error = IMG_GetError();
        SDL_DestroyRenderer(renderer);
    } else {
        error = SDL_GetError();
    }
    SDL_FreeSurface(surface);
    return ok;
}

bool SoftwarePainter::PaintView(const DrawList::View& view, Texture& target)
{
    SDL_Surface* surface = SurfaceOf(target);
    if (!surface) return false;
    bool ok = false;
    if (SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface)) {
        PaintOneView(renderer, view, target.Height());
        SDL_RenderFlush(renderer);
        SDL_DestroyRenderer(renderer);
        ok = true;
    }
    SDL_FreeSurface(surface);
    return ok;
}

bool SoftwarePainter::WriteTexturePng(const Texture& texture, const std::filesystem::path& file, std::string& error)
{
    SDL_Surface* surface = SurfaceOf(texture);
    if (!surface) {
        error = SDL_GetError();
        return false;
    }
    const bool ok = IMG_SavePNG(surface, file.c_str()) == 0;
    if (!ok) error = IMG_GetError();
    SDL_FreeSurface(surface);
    return ok;
}

} // namespace Brasswick::Engine
