#pragma once

#include "platform/render/Color32.h"

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

namespace Brasswick::Engine {

class Texture;

// Turns a text into a picture with SDL2_ttf and DejaVu Sans: the one place glyphs are drawn,
// for title cards now and the UI toolkit later. The font is looked for in a fixed list of
// files (no fontconfig), opened on first use and kept per pixel size. With no font, the first
// use logs one error naming the files tried and every text draws as nothing.
class TextRasterizer {
public:
    static constexpr int kMinPixelSize = 4;
    static constexpr int kMaxPixelSize = 512;
    static constexpr std::size_t kMaxTextBytes = 4096;

    // Debian's fonts-dejavu-core first, then where other systems put DejaVu Sans.
    static std::vector<std::filesystem::path> DefaultFontFiles();

    explicit TextRasterizer(std::vector<std::filesystem::path> fontFiles = DefaultFontFiles());
    ~TextRasterizer();
    TextRasterizer(const TextRasterizer&) = delete;
    TextRasterizer& operator=(const TextRasterizer&) = delete;

    // Finds the font on first call; false when none of the files can be used.
    bool HasFont();
    // The font file in use, empty before HasFont or without one.
    const std::filesystem::path& FontFile() const { return fontFile; }

    // `text` (UTF-8, drawn as written: no markup, no format) in `color` on a transparent
    // picture, rows from the top. Lines break at '\n' and, when `wrapWidth` > 0, wrap at that
    // many pixels. `pixelSize` is clamped to kMinPixelSize..kMaxPixelSize. Null for an empty
    // text and without a font; null with an error for a text over kMaxTextBytes or a picture
    // over 8192 a side.
    std::shared_ptr<Texture> Render(std::string_view text, int pixelSize, Color32 color, int wrapWidth = 0);

private:
    struct Fonts;
    std::vector<std::filesystem::path> candidates;
    std::filesystem::path fontFile;
    std::unique_ptr<Fonts> fonts;
    bool searched = false;
};

} // namespace Brasswick::Engine
