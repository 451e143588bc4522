/*
 * Resolves a font name to a file, shares one font object per resolved name and size, and draws
 * glyphs into that font's atlas the first time each is asked for. Get goes through Resolve and the
 * cache; GetGlyph goes through the glyph map and Rasterise. The two static maps differ: resolved
 * is keyed by the requested name, cache by the name of the font really used. Nothing here locks,
 * so calls must not overlap between threads.
 */
#include "platform/ui/UIFont.h"

#include "platform/core/FileSystem.h"
#include "platform/core/Log.h"
#include "platform/render/TextRasterizer.h"
#include "platform/render/Texture.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <set>

namespace Brasswick::Engine {

namespace {

// The system font where the renderer finds it (the first of its known places that exists).
std::string SystemFontFile()
{
    std::error_code ec;
    for (const auto& file : TextRasterizer::DefaultFontFiles()) {
        if (std::filesystem::is_regular_file(file, ec)) return file.string();
    }
    // With none of them present the first place is returned anyway; opening it then fails and the
    // constructor falls back to fixed metrics.
    return TextRasterizer::DefaultFontFiles().front().string();
}

bool TtfReady()
{
    // A reference of our own (the library counts them), kept to the process's end: the cached
    // fonts outlive any title-card rasterizer that started and stops the library too.
    static const bool ready = TTF_Init() == 0;
    return ready;
}

// The name becomes part of a path, so dots and separators are refused.
bool PlainFontName(std::string_view name)
{
    if (name.empty() || name.size() > 64) return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    });
}

void WarnOnce(const std::string& message)
{
    static std::set<std::string> said;
    if (said.insert(message).second) Log::Error(message);
}

} // namespace

void UIFont::SetContentRoot(std::string root)
{
    contentRoot = std::move(root);
    resolved.clear();
    ++generation;
}

void UIFont::ClearCache()
{
    // Fonts that holders still share live on; only the cache's references go.
    cache.clear();
    resolved.clear();
    ++generation;
}

const UIFont::Resolved& UIFont::Resolve(std::string_view name)
{
    if (const auto it = resolved.find(name); it != resolved.end()) return it->second;
    // The system font's place does not change while the game runs: looked for once.
    static const std::string systemFile = SystemFontFile();
    Resolved found{"DejaVuSans", systemFile};
    if (name != "DejaVuSans" && !name.empty()) {
        std::string file;
        if (PlainFontName(name) && !contentRoot.empty()) {
            const std::filesystem::path folder = std::filesystem::path(contentRoot) / "ui" / "fonts";
            const auto inside = FileSystem::ResolveInside(folder, std::string(name) + ".ttf");
            std::error_code ec;
            if (inside && std::filesystem::is_regular_file(inside.path, ec)) file = inside.path.string();
        }
        if (file.empty()) {
            WarnOnce("UI font \"" + std::string(name) + "\" not found; using DejaVu Sans");
        } else {
            found = {std::string(name), std::move(file)};
        }
    }
    return resolved.emplace(std::string(name), std::move(found)).first->second;
}

std::shared_ptr<UIFont> UIFont::Get(std::string_view name, int size)
{
    size = std::clamp(size, kMinSize, kMaxSize);
    const Resolved& font = Resolve(name);
    // The size was clamped first, so requests for 300 and 256 share a slot. The constructor is
    // private, which rules out std::make_shared.
    auto& slot = cache[{font.key, size}];
    if (!slot) slot.reset(new UIFont(font.key, size, font.file));
    return slot;
}

UIFont::UIFont(std::string fontName, int pixelSize, const std::string& file)
    : name(std::move(fontName)), size(pixelSize), atlas(std::make_shared<Texture>("font:" + name + ":" + std::to_string(size), kAtlasSide, kAtlasSide))
{
    if (TtfReady()) font = TTF_OpenFont(file.c_str(), size);
    if (font) {
        auto* ttf = static_cast<TTF_Font*>(font);
        ascent = static_cast<float>(TTF_FontAscent(ttf));
        // SDL_ttf gives the descent as a negative number; here it is a positive distance below the
        // baseline.
        descent = static_cast<float>(-TTF_FontDescent(ttf));
        lineHeight = static_cast<float>(TTF_FontLineSkip(ttf));
    } else {
        WarnOnce("UI font file \"" + file + "\" could not be opened (" + SDL_GetError()
                 + "); text uses fixed metrics and is not drawn");
        // At size 20 this gives ascent 16, descent 4 and line height 24.
        ascent = size * 0.8f;
        descent = size * 0.2f;
        lineHeight = static_cast<float>(size) * 1.2f;
    }
}

UIFont::~UIFont()
{
    if (font) TTF_CloseFont(static_cast<TTF_Font*>(font));
}

std::shared_ptr<const Texture> UIFont::Atlas() const { return atlas; }

const UIFont::Glyph& UIFont::GetGlyph(char32_t codepoint)
{
    if (const auto it = glyphs.find(codepoint); it != glyphs.end()) return it->second;
    Glyph glyph;
    if (font) {
        auto* ttf = static_cast<TTF_Font*>(font);
        int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
        if (TTF_GlyphMetrics32(ttf, codepoint, &minX, &maxX, &minY, &maxY, &advance) == 0) {
            glyph.advance = static_cast<float>(advance);
            if (codepoint > U' ') Rasterise(codepoint, glyph);
        }
    } else {
        glyph.advance = size * 0.6f;
    }
    // Kept even when the metrics or the picture failed, so such a glyph is not tried again on
    // every layout.
    return glyphs.emplace(codepoint, glyph).first->second;
}

void UIFont::Rasterise(char32_t codepoint, Glyph& glyph)
{
    auto* ttf = static_cast<TTF_Font*>(font);
    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(ttf, codepoint, SDL_Color{255, 255, 255, 255});
    if (!rendered) return;
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (!surface) return;
    const int w = surface->w, h = surface->h;
    // Glyphs are packed left to right in shelves. At penX 490 a glyph 30 wide would need 521 of
    // 512, so a new shelf starts at penX 1, below the tallest glyph of the last.
    if (penX + w + 1 > kAtlasSide) {
        penX = 1;
        penY += shelfHeight + 1;
        shelfHeight = 0;
    }
    // A glyph that does not fit keeps its advance but a zero size, so text keeps its spacing and
    // shows a gap.
    if (w + 2 > kAtlasSide || penY + h + 1 > kAtlasSide) {
        if (!atlasFullLogged) Log::Error("UI font " + name + " " + std::to_string(size) + ": glyph atlas full; more glyphs are not drawn");
        atlasFullLogged = true;
        SDL_FreeSurface(surface);
        return;
    }
    SDL_LockSurface(surface);
    auto& pixels = atlas->Pixels();
    for (int y = 0; y < h; ++y) {
        // Rows are stepped by pitch, which may be more than w * 4.
        const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
        std::copy(row, row + w * 4, pixels.begin() + ((penY + y) * kAtlasSide + penX) * 4);
    }
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    const float side = static_cast<float>(kAtlasSide);
    glyph.size = {static_cast<float>(w), static_cast<float>(h)};
    glyph.uv = {penX / side, penY / side, (penX + w) / side, (penY + h) / side};
    penX += w + 1;
    shelfHeight = std::max(shelfHeight, h);
}

} // namespace Brasswick::Engine
