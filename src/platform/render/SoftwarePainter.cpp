/*
 * Paints a recorded draw list through an SDL renderer and converts between textures, SDL surfaces
 * and PNG data. Paint lays a frame down in a fixed order, each layer over the last: world views,
 * full-screen passes, title cards, then UI. PaintFrame and PaintView point a software renderer at
 * a texture's own pixels, so the result lands in the texture without a copy. Draw list rows count
 * from the bottom and SDL's from the top, so positions are flipped by the target's height, which
 * is in pixels after scaling.
 */
#include "platform/render/SoftwarePainter.h"

#include "platform/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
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

// Wraps the texture's pixels without copying them: the texture must outlive the surface, freeing
// the surface leaves the pixels alone, and painting on it writes the texture. Rows are tightly
// packed, so a 64-pixel-wide texture has a pitch of 256 bytes.
SDL_Surface* SurfaceOf(const Texture& texture)
{
    return SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(texture.Pixels().data()), texture.Width(),
                                              texture.Height(), 32, texture.Width() * 4, SDL_PIXELFORMAT_RGBA32);
}

// Textures go up once per paint; a frame uses few (atlases, sprites, pictures).
struct PaintUploads {
    SDL_Renderer* renderer;
    // Keyed by address and not refreshed, so a texture's pixels must stay unchanged while this
    // object lives. A failed upload is kept as null and not tried again.
    std::map<const Texture*, SDL_Texture*> uploaded;

    explicit PaintUploads(SDL_Renderer* to) : renderer(to) {}
    // A copy would destroy the same SDL textures a second time.
    PaintUploads(const PaintUploads&) = delete;
    PaintUploads& operator=(const PaintUploads&) = delete;
    // Must run before the renderer is destroyed, because SDL frees a renderer's textures along
    // with it.
    ~PaintUploads()
    {
        for (auto& [texture, made] : uploaded) {
            if (made) SDL_DestroyTexture(made);
        }
    }
    // Null for no texture, or one SDL cannot take.
    SDL_Texture* Get(const Texture* texture)
    {
        if (!texture) return nullptr;
        if (const auto it = uploaded.find(texture); it != uploaded.end()) return it->second;
        SDL_Texture* made = nullptr;
        if (SDL_Surface* surface = SurfaceOf(*texture)) {
            made = SDL_CreateTextureFromSurface(renderer, surface);
            SDL_FreeSurface(surface);
            if (made) SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
        }
        uploaded[texture] = made;
        return made;
    }
};

void PaintOneView(SDL_Renderer* renderer, PaintUploads& uploads, const DrawList::View& view, int height, float scale)
{
    // Our rows count from the bottom, SDL's from the top.
    const auto flip = [height](float y) { return static_cast<float>(height) - y; };
    const glm::vec4 vp = glm::vec4(view.viewport) * scale;
    // The viewport is x, y, width and height from the bottom-left. SDL wants the top edge: with a
    // target 600 high, y 100 and height 200, that is 600 - 300 = 300.
    const SDL_Rect rect{static_cast<int>(vp.x), height - static_cast<int>(vp.y + vp.w), static_cast<int>(vp.z),
                        static_cast<int>(vp.w)};
    if (view.clear) {
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, Byte(view.clearColor.r), Byte(view.clearColor.g), Byte(view.clearColor.b), 255);
        // A filled rectangle rather than SDL_RenderClear, which ignores the clip and would wipe
        // what other views painted outside this viewport.
        SDL_RenderFillRect(renderer, &rect);
    }
    SDL_RenderSetClipRect(renderer, &rect);
    std::vector<SDL_Vertex> batch;
    batch.reserve(view.triangles.size() * 3);
    DrawList::Blend current = DrawList::Blend::None;
    const Texture* currentTexture = nullptr;
    const auto flush = [&] {
        // The first change of state arrives before anything has been gathered.
        if (batch.empty()) return;
        SDL_Texture* texture = uploads.Get(currentTexture);
        // A textured draw blends by the texture's mode, a plain one by the renderer's.
        if (texture) SDL_SetTextureBlendMode(texture, ToSdl(current));
        SDL_SetRenderDrawBlendMode(renderer, ToSdl(current));
        SDL_RenderGeometry(renderer, texture, batch.data(), static_cast<int>(batch.size()), nullptr, 0);
        batch.clear();
    };
    for (const DrawList::Triangle& triangle : view.triangles) {
        // An item index past the end of the list means the triangle has no texture.
        const Texture* texture = triangle.item < view.items.size() ? view.items[triangle.item].texture.get() : nullptr;
        // A texture SDL cannot take draws nothing rather than solid boxes.
        if (texture && !uploads.Get(texture)) continue;
        // Triangles are drawn in list order and not regrouped, since later ones must cover earlier
        // ones. Textures A, A, B, A therefore take three draws.
        if (triangle.blend != current || texture != currentTexture) {
            flush();
            current = triangle.blend;
            currentTexture = texture;
        }
        for (const DrawList::Vertex& v : triangle.v) {
            SDL_Vertex out{};
            out.position = {v.position.x * scale, flip(v.position.y * scale)};
            // With blending off, SDL writes the source alpha straight to the target; 255 keeps a
            // vertex's alpha out of the picture.
            out.color = {v.color.r, v.color.g, v.color.b, triangle.blend == DrawList::Blend::None ? std::uint8_t(255) : v.color.a};
            out.tex_coord = {v.uv.x, v.uv.y};
            batch.push_back(out);
        }
    }
    // The loop flushes only when the state changes, so the last batch is still waiting here.
    flush();
    // The full-screen fills that follow would otherwise be cut to this viewport.
    SDL_RenderSetClipRect(renderer, nullptr);
}

// `picture` over `bounds` (pixels from the bottom-left, before `scale`), alpha-blended.
void PaintPicture(SDL_Renderer* renderer, const Texture& picture, const glm::vec4& bounds, int height, float scale)
{
    SDL_Surface* surface = SurfaceOf(picture);
    SDL_Texture* texture = surface ? SDL_CreateTextureFromSurface(renderer, surface) : nullptr;
    if (texture) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        // Bounds hold left, bottom, right and top. At scale 2 on a target 600 high, (10, 20, 110,
        // 70) becomes x 20, y 600 - 140 = 460, width 200 and height 100.
        const SDL_FRect to{bounds.x * scale, static_cast<float>(height) - bounds.w * scale, (bounds.z - bounds.x) * scale,
                           (bounds.w - bounds.y) * scale};
        SDL_RenderCopyF(renderer, texture, nullptr, &to);
        SDL_DestroyTexture(texture);
    }
    // SDL copied the pixels into the texture, so the surface is released separately, whether or
    // not the upload worked.
    if (surface) SDL_FreeSurface(surface);
}

void PaintTitleCard(SDL_Renderer* renderer, const DrawList::TitleCardRecord& card, int height, float scale)
{
    const Color& c = card.color;
    SDL_SetRenderDrawBlendMode(renderer, c.a < 1.0f ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a));
    // A null rectangle covers the whole target; the picture and then the text go on top of this
    // colour.
    SDL_RenderFillRect(renderer, nullptr);
    if (card.picture) PaintPicture(renderer, *card.picture, card.imageBounds, height, scale);
    if (card.textPicture) PaintPicture(renderer, *card.textPicture, card.textBounds, height, scale);
}

void PaintUi(SDL_Renderer* renderer, PaintUploads& uploads, const std::vector<DrawList::UiItem>& items, int height,
             float scale)
{
    std::vector<SDL_Vertex> batch;
    for (const DrawList::UiItem& item : items) {
        if (item.clipped) {
            const glm::vec4 c = item.clip * scale;
            // The clip is x, y, width and height from the bottom-left. Corner and size are rounded
            // separately: at scale 1, x 10.5 with width 20.2 gives x 10 and width 21.
            const SDL_Rect clip{static_cast<int>(std::floor(c.x)), height - static_cast<int>(std::ceil(c.y + c.w)),
                                static_cast<int>(std::ceil(c.z)), static_cast<int>(std::ceil(c.w))};
            SDL_RenderSetClipRect(renderer, &clip);
        }
        for (const DrawList::UiBatch& part : item.batches) {
            if (part.vertices.empty()) continue;
            SDL_Texture* texture = uploads.Get(part.texture.get());
            // A part with no texture is drawn in its vertex colours; one whose texture could not
            // be uploaded is skipped.
            if (part.texture && !texture) continue;
            batch.clear();
            for (const DrawList::UiVertex& v : part.vertices) {
                SDL_Vertex out{};
                out.position = {v.position.x * scale, static_cast<float>(height) - v.position.y * scale};
                out.color = {v.color.r, v.color.g, v.color.b, v.color.a};
                out.tex_coord = {v.uv.x, v.uv.y};
                batch.push_back(out);
            }
            // The world views may have left another mode on a shared texture.
            if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
            SDL_RenderGeometry(renderer, texture, batch.data(), static_cast<int>(batch.size()), nullptr, 0);
        }
        // Skipped parts only leave the inner loop, so the clip is still lifted before the next
        // item.
        if (item.clipped) SDL_RenderSetClipRect(renderer, nullptr);
    }
}

} // namespace

void SoftwarePainter::Paint(SDL_Renderer* renderer, const DrawList& frame, int height, float scale)
{
    // Shared by the views and the UI, so a texture used in both goes up once. It is destroyed when
    // Paint returns, while the caller's renderer still exists.
    PaintUploads uploads(renderer);
    for (const DrawList::View& view : frame.views) {
        if (!view.toTexture) PaintOneView(renderer, uploads, view, height, scale);
    }
    for (const DrawList::Pass& pass : frame.passes) {
        if (pass.material.empty() || pass.fade <= 0.0f) continue;  // a plain copy changes nothing
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        // The fade serves as the tint's alpha: at 0.25 the result is a quarter tint and three
        // quarters of what was painted before.
        SDL_SetRenderDrawColor(renderer, Byte(pass.tint.r), Byte(pass.tint.g), Byte(pass.tint.b), Byte(pass.fade));
        SDL_RenderFillRect(renderer, nullptr);
    }
    for (const DrawList::TitleCardRecord& card : frame.titleCards) PaintTitleCard(renderer, card, height, scale);
    PaintUi(renderer, uploads, frame.ui, height, scale);
}

std::shared_ptr<Texture> SoftwarePainter::PaintFrame(const DrawList& frame, int scale, std::string& error)
{
    // Out-of-range scales are adjusted, not refused: 0 paints at 1 and 9 at 4.
    scale = std::clamp(scale, 1, 4);
    const int width = frame.width * scale, height = frame.height * scale;
    if (!Texture::ValidSize(width, height)) {
        error = "picture size " + std::to_string(width) + "x" + std::to_string(height) + " is out of range";
        return nullptr;
    }
    auto picture = std::make_shared<Texture>("Screen", width, height);
    SDL_Surface* surface = SurfaceOf(*picture);
    if (!surface) {
        error = SDL_GetError();
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        error = SDL_GetError();
        SDL_FreeSurface(surface);
        return nullptr;
    }
    // Areas no view covers come out opaque black.
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    Paint(renderer, frame, height, static_cast<float>(scale));
    // SDL may queue draw commands; this carries them out, so the pixels are complete before the
    // renderer goes.
    SDL_RenderFlush(renderer);
    // The renderer draws into the surface, so it is destroyed first.
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    return picture;
}

bool SoftwarePainter::WritePng(const DrawList& frame, const std::filesystem::path& file, std::string& error, int scale)
{
    const auto picture = PaintFrame(frame, scale, error);
    // When painting failed, the null picture stops here and `error` keeps PaintFrame's message.
    return picture && WriteTexturePng(*picture, file, error);
}

bool SoftwarePainter::EncodePng(const Texture& texture, std::string& bytes, std::string& error)
{
    // Stored blocks at worst: the raw rows plus a small overhead per block and chunk.
    const std::size_t raw = (static_cast<std::size_t>(texture.Width()) * 4 + 1) * texture.Height();
    // SDL writes into this fixed memory and cannot grow it. A 100 x 50 texture has raw = 401 * 50
    // = 20050, one filter byte per PNG row included, and gets 20050 + 200 + 65536 = 85786 bytes.
    std::string buffer(raw + raw / 100 + 65536, '\0');
    SDL_Surface* surface = SurfaceOf(texture);
    SDL_RWops* out = surface ? SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size())) : nullptr;
    if (!surface || !out) {
        error = SDL_GetError();
        if (surface) SDL_FreeSurface(surface);
        return false;
    }
    // The 0 leaves the stream open, because its position is read next as the length of the PNG.
    const bool ok = IMG_SavePNG_RW(surface, out, 0) == 0;
    const Sint64 size = SDL_RWtell(out);
    SDL_RWclose(out);
    SDL_FreeSurface(surface);
    if (!ok || size <= 0) {
        error = IMG_GetError();
        return false;
    }
    buffer.resize(static_cast<std::size_t>(size));
    // The caller's `bytes` change only on success.
    bytes = std::move(buffer);
    return true;
}

bool SoftwarePainter::PaintView(const DrawList::View& view, Texture& target)
{
    SDL_Surface* surface = SurfaceOf(target);
    if (!surface) return false;
    bool ok = false;
    if (SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface)) {
        {
            // The inner scope ends the uploads before the renderer they belong to is destroyed.
            PaintUploads uploads(renderer);
            // Nothing is cleared beforehand: pixels outside the viewport stay as they were, and
            // those inside do too unless the view asks for a clear.
            PaintOneView(renderer, uploads, view, target.Height(), 1.0f);
            SDL_RenderFlush(renderer);
        }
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

std::shared_ptr<Texture> SoftwarePainter::CopySurface(SDL_Surface* surface, std::string name)
{
    if (!surface || !Texture::ValidSize(surface->w, surface->h)) return nullptr;
    // Makes a new surface in the texture's byte order; the one passed in is left as it is and
    // stays the caller's to free.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return nullptr;
    auto texture = std::make_shared<Texture>(std::move(name), rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        // Copied row by row because SDL may pad its rows: a 3-pixel row holds 12 bytes of colour,
        // while the pitch can be larger. The texture's rows have no padding.
        std::memcpy(texture->Pixels().data() + static_cast<std::size_t>(y) * rgba->w * 4,
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * 4);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return texture;
}

} // namespace Brasswick::Engine
