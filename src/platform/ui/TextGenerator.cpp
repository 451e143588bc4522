/*
 * Turns a label's elements into placed characters in three passes over the same indices: measure
 * each element's advance, cut the sequence into lines, then place each line by the alignment.
 * Lines are half-open index ranges into the elements, and result.characters has one slot per
 * element, so element i and character i match. Y grows upwards here: the first line sits at the
 * top and later baselines have smaller y.
 */
#include "platform/ui/TextGenerator.h"

#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UISpriteAtlas.h"

#include <algorithm>

namespace Brasswick::Engine {

namespace {

struct Line {
    std::size_t begin;
    std::size_t end;
};

} // namespace

TextGenerator::Result TextGenerator::Generate(const std::vector<RichText::Element>& elements, UIFont& font,
                                              const UIRect& rect, TextAnchor alignment, bool wrap)
{
    Result result;
    const std::size_t n = elements.size();
    const float spriteHeight = font.Ascent() + font.Descent();
    std::vector<float> advances(n);
    std::vector<const Sprite*> sprites(n, nullptr);
    // The sprites vector holds plain pointers, so these shared pointers keep the sprites alive
    // until layout ends.
    std::vector<std::shared_ptr<Sprite>> keep;
    for (std::size_t i = 0; i < n; ++i) {
        const RichText::Element& e = elements[i];
        if (!e.sprite.empty()) {
            keep.push_back(UISpriteAtlas::Find(e.sprite));
            sprites[i] = keep.back().get();
            const glm::vec4 r = sprites[i]->rect;
            advances[i] = r.w > 0.0f ? spriteHeight * r.z / r.w : spriteHeight;
        } else if (e.codepoint != U'\n') {
            advances[i] = font.GetGlyph(e.codepoint).advance;
        }
    }

    std::vector<Line> lines;
    std::size_t lineStart = 0, lastSpace = n;
    float x = 0.0f;
    for (std::size_t i = 0; i < n; ++i) {
        const char32_t c = elements[i].codepoint;
        if (c == U'\n') {
            lines.push_back({lineStart, i});
            lineStart = i + 1;
            x = 0.0f;
            lastSpace = n;
            continue;
        }
        // A space does not start a wrap, so spaces may hang past the edge. The i > lineStart test
        // lets an element wider than the box stay at the start of its line instead of wrapping
        // before it again.
        if (wrap && c != U' ' && i > lineStart && x + advances[i] > rect.width) {
            // With width 50 and advances of 10, "abc def" overflows at e (index 5, x 50). The last
            // space is index 3, so the line is 0 to 3, the next starts at 4 and x restarts at 10
            // for the d already passed. The space itself falls in neither line.
            const std::size_t cut = lastSpace != n && lastSpace >= lineStart ? lastSpace : i;
            lines.push_back({lineStart, cut});
            lineStart = cut == i ? i : cut + 1;
            x = 0.0f;
            for (std::size_t k = lineStart; k < i; ++k) x += advances[k];
            lastSpace = n;
        }
        if (c == U' ') lastSpace = i;
        x += advances[i];
    }
    // Runs even with no elements, so empty text still counts one line, as does the part after a
    // final line break.
    lines.push_back({lineStart, n});

    result.lines = static_cast<int>(lines.size());
    result.height = font.LineHeight() * static_cast<float>(lines.size());
    // In a box 100 high, text 40 high leaves 60: the top edge is at y + 100 for upper, y + 70 for
    // middle and y + 40 for lower anchors.
    const float top = rect.y + rect.height - (rect.height - result.height) * AnchorFraction(alignment, 1);
    result.characters.resize(n);
    for (std::size_t l = 0; l < lines.size(); ++l) {
        float width = 0.0f, trimmed = 0.0f;
        for (std::size_t i = lines[l].begin; i < lines[l].end; ++i) {
            width += advances[i];
            if (elements[i].codepoint != U' ') trimmed = width;
        }
        result.width = std::max(result.width, trimmed);
        // Trailing spaces are left out of the trimmed width, so they do not shift centred or
        // right-aligned text.
        float pen = rect.x + (rect.width - trimmed) * AnchorFraction(alignment, 0);
        const float baseline = top - font.Ascent() - font.LineHeight() * static_cast<float>(l);
        for (std::size_t i = lines[l].begin; i < lines[l].end; ++i) {
            TextCharacter& out = result.characters[i];
            const RichText::Element& e = elements[i];
            out.codepoint = e.codepoint;
            out.sprite = e.sprite;
            out.line = static_cast<int>(l);
            const Color32 color = Color32::From(e.color);
            std::fill(std::begin(out.colors), std::end(out.colors), color);
            if (sprites[i]) {
                out.rect = {pen, baseline - font.Descent(), advances[i], spriteHeight};
                const glm::vec4 r = sprites[i]->rect;
                const glm::vec2 size(static_cast<float>(sprites[i]->texture->Width()),
                                     static_cast<float>(sprites[i]->texture->Height()));
                out.uv = {r.x / size.x, r.y / size.y, (r.x + r.z) / size.x, (r.y + r.w) / size.y};
                out.visible = true;
            } else {
                const UIFont::Glyph& glyph = font.GetGlyph(e.codepoint);
                out.rect = {pen, baseline + font.Ascent() - glyph.size.y, glyph.size.x, glyph.size.y};
                out.uv = glyph.uv;
                out.visible = glyph.size.x > 0.0f && e.codepoint != U' ';
            }
            pen += advances[i];
        }
        // A line break belongs to the line it ends.
        if (lines[l].end < n && elements[lines[l].end].codepoint == U'\n') {
            TextCharacter& brk = result.characters[lines[l].end];
            brk.codepoint = U'\n';
            brk.line = static_cast<int>(l);
            brk.rect = {pen, baseline, 0.0f, 0.0f};
        }
    }
    return result;
}

} // namespace Brasswick::Engine
