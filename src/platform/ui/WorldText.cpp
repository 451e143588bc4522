/*
 * Lays text out in pixels at one fixed font size and keeps the result, scaled to world units,
 * until the text, size or alignment changes. Reading characters, bounds or draw pieces first calls
 * Generate, which is why the cached fields are mutable and the setters do no layout themselves.
 * Colour stays out of the cache and is applied as the quads are collected.
 */
#include "platform/ui/WorldText.h"

#include "platform/render/Bounds.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/RichText.h"
#include "platform/ui/TextGenerator.h"
#include "platform/ui/UIFields.h"
#include "platform/ui/UIFont.h"

#include <glm/common.hpp>
#include <glm/mat4x4.hpp>

#include <cmath>

namespace Brasswick::Engine {

void WorldText::SetText(std::string_view value)
{
    if (value.size() > kMaxTextBytes) {
        // Cut before a whole character, never inside one.
        std::size_t cut = kMaxTextBytes;
        while (cut > 0 && (static_cast<unsigned char>(value[cut]) & 0xC0) == 0x80) --cut;
        // The loop tests the first byte to be dropped. With a two-byte character in bytes 4095 and
        // 4096, byte 4096 is a continuation byte, so cut moves back to 4095 and the whole
        // character goes.
        value = value.substr(0, cut);
    }
    if (value == text) return;
    text = value;
    dirty = true;
}

void WorldText::SetSize(float value)
{
    if (!std::isfinite(value) || value <= 0.0f) return;
    // Needs no dirty mark, because Generate compares the size with the one last laid out.
    size = value;
}

void WorldText::SetAlignment(TextAnchor value)
{
    if (value == alignment) return;
    alignment = value;
    dirty = true;
}

void WorldText::Generate() const
{
    if (!dirty && laidOutSize == size) return;
    dirty = false;
    laidOutSize = size;
    const auto font = UIFont::Get("DejaVuSans", kLayoutFontSize);
    atlas = font->Atlas();
    // White here: the colour is applied when drawn, so changing it needs no new layout.
    const auto elements = RichText::Parse(text, false, Color{1, 1, 1, 1});
    characters = TextGenerator::Generate(elements, *font, {}, alignment, false).characters;
    // At size 1 the scale is 1/48, so a glyph 24 pixels wide becomes 0.5 units wide. Texture
    // coordinates stay as they are.
    const float scale = size / static_cast<float>(kLayoutFontSize);
    for (TextCharacter& c : characters) {
        c.rect = {c.rect.x * scale, c.rect.y * scale, c.rect.width * scale, c.rect.height * scale};
    }
}

// The next layout replaces the contents behind this reference, so do not hold it across a change
// of text, size or alignment.
const std::vector<TextCharacter>& WorldText::Characters() const
{
    Generate();
    return characters;
}

Bounds WorldText::WorldBounds() const
{
    Generate();
    const glm::mat4& matrix = GetTransform()->LocalToWorldMatrix();
    // Starting from the transform's origin gives text with no visible glyph a zero-size box there.
    // It also means the box includes the origin whatever the alignment.
    glm::vec3 lo = glm::vec3(matrix[3]), hi = lo;
    for (const TextCharacter& c : characters) {
        if (!c.visible) continue;
        // All four corners are tried, since under rotation any of them may lie furthest out.
        for (const glm::vec2 corner : {c.rect.Min(), c.rect.Max(), glm::vec2(c.rect.x, c.rect.Max().y),
                                       glm::vec2(c.rect.Max().x, c.rect.y)}) {
            const glm::vec3 p(matrix * glm::vec4(corner, 0.0f, 1.0f));
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
    }
    Bounds bounds;
    bounds.SetMinMax(lo, hi);
    return bounds;
}

void WorldText::CollectPieces(const Camera&, std::vector<RenderPiece>& out)
{
    Generate();
    quads.Clear();
    uvs.clear();
    const Color32 shade = Color32::From(color);
    for (const TextCharacter& c : characters) {
        if (!c.visible) continue;
        const UIRect& r = c.rect;
        // Lower-left, upper-left, upper-right, lower-right; the atlas's v runs downwards.
        quads.Add({r.x, r.y, 0.0f}, {r.x, r.y + r.height, 0.0f}, {r.x + r.width, r.y + r.height, 0.0f},
                  {r.x + r.width, r.y, 0.0f}, shade, shade);
        // Follows the corner order of the quad. uv holds left, top, right, bottom in x, y, z, w,
        // so the lower-left corner takes (x, w).
        uvs.insert(uvs.end(), {{c.uv.x, c.uv.w}, {c.uv.x, c.uv.y}, {c.uv.z, c.uv.y}, {c.uv.z, c.uv.w}});
    }
    if (quads.Empty()) return;
    RenderPiece piece = quads.Piece(DrawList::Kind::Text, MaterialFor(0), "Text");
    piece.uvs = uvs;
    piece.texture = atlas;
    piece.localToWorld = GetTransform()->LocalToWorldMatrix();
    piece.text = text;
    out.push_back(std::move(piece));
}

void WorldText::LoadFields(const FieldReader& fields)
{
    Renderer::LoadFields(fields);
    SetText(fields.GetString("text", text));
    color = UIFields::ReadColor(fields, "color", color);
    const float s = fields.GetFloat("size", size);
    // A bad size in content is reported, whereas SetSize ignores such a value.
    if (!std::isfinite(s) || s <= 0.0f) fields.Fail("size", "expected a positive number");
    size = s;
    SetAlignment(static_cast<TextAnchor>(UIFields::Enum(fields, "alignment", kTextAnchorNames, static_cast<int>(alignment))));
}

} // namespace Brasswick::Engine
