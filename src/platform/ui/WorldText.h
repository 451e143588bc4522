#pragma once

#include "platform/render/QuadBuffer.h"
#include "platform/render/Renderer.h"
#include "platform/ui/TextAnchor.h"
#include "platform/ui/TextCharacter.h"
#include "platform/util/Color.h"

#include <glm/vec2.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Brasswick::Engine {

class Texture;

// A line (or lines, at "\n") of plain text standing in the world on its transform's x-y
// plane, read the right way round looking along the transform's forward. Laid out like a
// label (same font, no wrapping) around the transform's origin by the alignment: upper-left
// puts the text's upper-left corner on the origin. Each visible glyph draws as one quad of
// the font's glyph picture in the colour, alpha-blended, with the text recorded in the
// frame's draw list.
// Content fields: text, color, size, alignment.
class WorldText : public Renderer {
public:
    // Glyphs are laid out at this pixel size, then scaled to the world size.
    static constexpr int kLayoutFontSize = 48;
    static constexpr std::size_t kMaxTextBytes = 4096;

    const std::string& Text() const { return text; }
    // Shown as written; longer text is cut to at most kMaxTextBytes, between characters.
    void SetText(std::string_view value);
    const Color& GetColor() const { return color; }
    void SetColor(const Color& value) { color = value; }
    // World height of the font size (one em); non-finite or non-positive values are ignored.
    float Size() const { return size; }
    void SetSize(float value);
    TextAnchor Alignment() const { return alignment; }
    void SetAlignment(TextAnchor value);

    // Laid-out characters in the object's local space (world units before its transform).
    const std::vector<TextCharacter>& Characters() const;

    Bounds WorldBounds() const override;
    void CollectPieces(const Camera& camera, std::vector<RenderPiece>& out) override;
    void LoadFields(const FieldReader& fields) override;

private:
    void Generate() const;

    std::string text;
    Color color{1, 1, 1, 1};
    float size = 1.0f;
    TextAnchor alignment = TextAnchor::MiddleCenter;

    mutable bool dirty = true;
    mutable float laidOutSize = 0.0f;
    mutable std::vector<TextCharacter> characters;
    mutable std::shared_ptr<const Texture> atlas;  // the layout font's glyph pictures
    QuadBuffer quads;
    std::vector<glm::vec2> uvs;  // per quad corner, beside the quads
};

} // namespace Brasswick::Engine
