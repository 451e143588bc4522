#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Brasswick::Engine {

class Texture;

// A font at one pixel size, through SDL2_ttf, with a glyph cache: each glyph's metrics and
// its picture in one atlas texture (white, coverage in alpha). Headless runs load the same
// font file, so widths, wraps and preferred sizes agree with the screen. "DejaVuSans" is the
// system DejaVu Sans; other names are "<content>/ui/fonts/<name>.ttf". A missing font is
// logged once and DejaVu stands in; without any font file, fixed metrics (advance 0.6 size)
// and no pictures keep the UI running.
class UIFont {
public:
    static constexpr int kMinSize = 1;
    static constexpr int kMaxSize = 256;
    static constexpr int kAtlasSide = 512;

    struct Glyph {
        float advance = 0.0f;
        glm::vec2 size{0.0f};    // picture size in pixels (0 when none)
        glm::vec4 uv{0.0f};      // u0, v0 (top), u1, v1 (bottom) in the atlas
    };

    ~UIFont();
    UIFont(const UIFont&) = delete;
    UIFont& operator=(const UIFont&) = delete;

    // Shared per (name, size); sizes are clamped to kMinSize..kMaxSize.
    static std::shared_ptr<UIFont> Get(std::string_view name, int size);
    // Where content fonts are looked for; the application sets it.
    static void SetContentRoot(std::string root);
    static void ClearCache();
    // Grows whenever what Get hands out may change (content root, cache cleared), so holders
    // of a font know to ask again.
    static unsigned Generation() { return generation; }

    int Size() const { return size; }
    float Ascent() const { return ascent; }
    float Descent() const { return descent; }
    float LineHeight() const { return lineHeight; }
    const Glyph& GetGlyph(char32_t codepoint);
    std::shared_ptr<const Texture> Atlas() const;

private:
    // What a requested name stands for: the font's own name (its cache key) and its file.
    struct Resolved {
        std::string key;
        std::string file;
    };

    UIFont(std::string name, int size, const std::string& file);
    // Looks for the file the first time a name is asked for; the answer is kept until the
    // content root changes or the cache is cleared, so a lookup touches no file.
    static const Resolved& Resolve(std::string_view name);
    void Rasterise(char32_t codepoint, Glyph& glyph);

    std::string name;
    int size;
    void* font = nullptr;  // TTF_Font
    float ascent = 0.0f;
    float descent = 0.0f;
    float lineHeight = 0.0f;
    std::map<char32_t, Glyph> glyphs;
    std::shared_ptr<Texture> atlas;
    int penX = 1, penY = 1, shelfHeight = 0;
    bool atlasFullLogged = false;

    static inline std::string contentRoot;
    static inline unsigned generation = 0;
    static inline std::map<std::pair<std::string, int>, std::shared_ptr<UIFont>> cache;
    static inline std::map<std::string, Resolved, std::less<>> resolved;
};

} // namespace Brasswick::Engine
