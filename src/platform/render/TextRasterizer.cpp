/*
 * Turns a text into a texture in stages: find a font file once, open it at the wanted pixel size,
 * let SDL_ttf draw a surface, then copy that into a texture. Render calls HasFont itself, so
 * callers need no set-up call. Both share the map of open fonts, keyed by pixel size. A stage that
 * fails ends in a null result.
 */
#include "platform/render/TextRasterizer.h"

#include "platform/core/FileSystem.h"
#include "platform/core/Log.h"
#include "platform/render/SoftwarePainter.h"
#include "platform/render/Texture.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <map>
#include <string>
#include <system_error>

namespace Brasswick::Engine {

namespace {

// Sizes kept open at once; a UI uses a handful, so more means something asks for many.
constexpr std::size_t kMaxOpenSizes = 16;

} // namespace

struct TextRasterizer::Fonts {
    bool ttfStarted = false;
    std::map<int, TTF_Font*> bySize;

    void CloseAll()
    {
        for (auto& [size, font] : bySize) TTF_CloseFont(font);
        bySize.clear();
    }
    ~Fonts()
    {
        // Fonts have to be closed while SDL_ttf is still running, so this comes before TTF_Quit.
        CloseAll();
        if (ttfStarted) TTF_Quit();  // counted: other users keep theirs
    }
};

std::vector<std::filesystem::path> TextRasterizer::DefaultFontFiles()
{
    return {
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
        "/usr/share/fonts/dejavu/DejaVuSans.ttf",
        "/usr/share/fonts/TTF/DejaVuSans.ttf",
        "/usr/local/share/fonts/DejaVuSans.ttf",
    };
}

TextRasterizer::TextRasterizer(std::vector<std::filesystem::path> fontFiles)
    : candidates(std::move(fontFiles)), fonts(std::make_unique<Fonts>())
{
}

// Defined here, where Fonts is complete, because unique_ptr needs the full type to delete it.
TextRasterizer::~TextRasterizer() = default;

bool TextRasterizer::HasFont()
{
    // The search runs once per object even when it fails, so a font installed later is not noticed
    // and the error is not repeated for each text.
    if (searched) return !fontFile.empty();
    searched = true;
    if (TTF_Init() != 0) {
        Log::Error(std::string("Text: SDL2_ttf cannot start: ") + TTF_GetError() + "; no text is drawn");
        return false;
    }
    // Set before the search, so the destructor balances TTF_Init even if no file opens.
    fonts->ttfStarted = true;
    constexpr int probeSize = 16;
    std::string tried;
    for (const auto& file : candidates) {
        tried += (tried.empty() ? "" : ", ") + FileSystem::Quote(file);
        std::error_code code;
        // With the error code, a path that cannot be examined is skipped instead of throwing.
        if (!std::filesystem::is_regular_file(file, code)) continue;
        if (TTF_Font* font = TTF_OpenFont(file.c_str(), probeSize)) {
            // The probe stays open, so text of size 16 reuses it.
            fonts->bySize.emplace(probeSize, font);
            fontFile = file;
            return true;
        }
    }
    Log::Error("Text: no usable DejaVu Sans font (install fonts-dejavu-core; tried " + tried
               + "); no text is drawn");
    return false;
}

std::shared_ptr<Texture> TextRasterizer::Render(std::string_view text, int pixelSize, Color32 color, int wrapWidth)
{
    if (text.empty() || !HasFont()) return nullptr;
    if (text.size() > kMaxTextBytes) {
        Log::Error("Text: " + std::to_string(text.size()) + " bytes is over the " + std::to_string(kMaxTextBytes)
                   + " a text may have; not drawn");
        return nullptr;
    }
    // Clamped before the lookup so that out-of-range sizes share an entry: 2 uses the font for 4,
    // and 1000 the one for 512.
    pixelSize = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
    auto found = fonts->bySize.find(pixelSize);
    if (found == fonts->bySize.end()) {
        // A 17th size closes the other 16, which are reopened on demand. This invalidates
        // iterators into the map, but `found` is assigned again below.
        if (fonts->bySize.size() >= kMaxOpenSizes) fonts->CloseAll();
        TTF_Font* font = TTF_OpenFont(fontFile.c_str(), pixelSize);
        if (!font) {
            Log::Error("Text: " + FileSystem::Quote(fontFile) + " at size " + std::to_string(pixelSize) + ": "
                       + TTF_GetError());
            return nullptr;
        }
        found = fonts->bySize.emplace(pixelSize, font).first;
    }
    // Up to the first NUL, as a C string: the text is only ever drawn, never interpreted.
    const std::string plain(text.substr(0, text.find('\0')));
    // A text that starts with a NUL ends here, with no error logged.
    if (plain.empty()) return nullptr;
    // A negative width becomes 0, meaning no wrapping; cast directly, -1 would turn into
    // 4294967295.
    SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(found->second, plain.c_str(),
                                                          SDL_Color{color.r, color.g, color.b, color.a},
                                                          static_cast<Uint32>(std::max(wrapWidth, 0)));
    if (!surface) {
        Log::Error(std::string("Text: cannot be drawn: ") + TTF_GetError());
        return nullptr;
    }
    auto picture = SoftwarePainter::CopySurface(surface, "Text");
    if (!picture) {
        Log::Error("Text: its picture " + std::to_string(surface->w) + "x" + std::to_string(surface->h)
                   + " is over " + std::to_string(Texture::kMaxSide) + " a side; not drawn");
    }
    // Reached with or without a picture, and only after the error text has read the surface's
    // size.
    SDL_FreeSurface(surface);
    return picture;
}

} // namespace Brasswick::Engine
