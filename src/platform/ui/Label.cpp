/*
 * Keeps a text and its style, and lays it out into characters lazily. Setters store the new value
 * and mark the layout stale through Invalidate; readers, measuring and drawing first call
 * Generate, which does the work only when something it depends on has moved. The results sit in
 * mutable members, so const calls may refresh them. Corner colours set by hand live in those same
 * results and go with the next layout.
 */
#include "platform/ui/Label.h"

#include "platform/localization/TextCase.h"
#include "platform/scene/FieldReader.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "platform/ui/TextGenerator.h"
#include "platform/ui/UIFields.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIMesh.h"
#include "platform/ui/UISpriteAtlas.h"
#include "platform/util/Utf8.h"
#include "platform/render/Sprite.h"

#include <algorithm>

namespace Brasswick::Engine {

namespace {

// Labels beyond this many bytes are cut (with the cut at a character boundary).
constexpr std::size_t kMaxTextBytes = 64 * 1024;

// Steps back over UTF-8 continuation bytes (10xxxxxx) until the cut lies on the first byte of a
// character, which is then dropped whole. A three-byte character starting at byte 65535 has a
// continuation byte at 65536, so the cut moves to 65535 and that many bytes remain.
std::string Bounded(std::string_view value)
{
    if (value.size() <= kMaxTextBytes) return std::string(value);
    std::size_t cut = kMaxTextBytes;
    while (cut > 0 && (static_cast<unsigned char>(value[cut]) & 0xC0) == 0x80) --cut;
    return std::string(value.substr(0, cut));
}

std::string Utf8Of(char32_t c)
{
    std::string out;
    Utf8::Append(c, out);
    return out;
}

} // namespace

void Label::SetText(std::string_view value) { Replace(value, false); }

void Label::SetRichText(std::string_view value) { Replace(value, true); }

// The content's choice decides here, not the last setter: after SetRichText on a label without
// "richText", a localised term is still shown literally.
void Label::SetLocalizedText(std::string_view value) { Replace(value, contentRich); }

void Label::Replace(std::string_view value, bool markup)
{
    // Copied before the member is touched, so the view may point into this label's own text. The
    // comparison uses the cut text, so values that differ only past the limit count as equal.
    std::string bounded = Bounded(value);
    const bool changed = bounded != text || markup != rich;
    text = std::move(bounded);
    rich = markup;
    Invalidate(changed);
}

void Label::SetFontSize(int value)
{
    // Out of range sizes are clamped before comparing, so asking twice for a size above the
    // maximum is a change only once.
    const int size = std::clamp(value, UIFont::kMinSize, UIFont::kMaxSize);
    const bool changed = size != fontSize;
    fontSize = size;
    font.reset();
    Invalidate(changed);
}

void Label::SetFontName(std::string value)
{
    const bool changed = value != fontName;
    fontName = std::move(value);
    font.reset();
    Invalidate(changed);
}

void Label::SetAlignment(TextAnchor value)
{
    const bool changed = value != alignment;
    alignment = value;
    Invalidate(changed);
}

void Label::SetWrapping(bool value)
{
    const bool changed = value != wrapping;
    wrapping = value;
    Invalidate(changed);
}

void Label::SetUpperCase(bool value)
{
    const bool changed = value != upperCase;
    upperCase = value;
    Invalidate(changed);
}

void Label::Invalidate(bool changed)
{
    // Set even when the value was the same: setting an equal text still lays it out again and so
    // drops hand-set corner colours, but does not disturb the layout of the objects around it.
    dirty = true;
    // What it shows is its preferred size.
    if (changed) MarkLayoutDirty();
}

std::shared_ptr<UIFont> Label::Font() const
{
    // Kept between frames: finding a font by name is far dearer than drawing with it.
    if (!font || fontGeneration != UIFont::Generation()) {
        font = UIFont::Get(fontName, fontSize);
        fontGeneration = UIFont::Generation();
    }
    return font;
}

void Label::Generate() const
{
    // Without a rectangle the text is laid out in a default box.
    const RectTransform* rect = Rect();
    const UIRect box = rect ? rect->Rect() : UIRect{};
    // Colour counts as an input because it is written into the characters' corners, so a new tint
    // needs a new layout just as a new size does.
    if (!dirty && box.width == laidOutWidth && box.height == laidOutHeight && laidOutColor.r == color.r
        && laidOutColor.g == color.g && laidOutColor.b == color.b && laidOutColor.a == color.a) {
        return;
    }
    auto elements = RichText::Parse(text, rich, Color{color.r, color.g, color.b, color.a});
    if (upperCase) {
        for (RichText::Element& e : elements) {
            // No code point below 'a' has an upper case form, so digits, spaces and capitals skip
            // the conversion.
            if (e.codepoint < U'a') continue;
            const std::string upper = TextCase::ToUpper(Utf8Of(e.codepoint), "en");
            std::size_t at = 0;
            // Each element holds one code point, so of a longer upper case result just the first
            // is kept and the number of elements stays the same.
            e.codepoint = RichText::NextCodepoint(upper, at);
        }
    }
    auto result = TextGenerator::Generate(elements, *Font(), box, alignment, wrapping);
    characters = std::move(result.characters);
    lines = result.lines;
    textWidth = result.width;
    textHeight = result.height;
    laidOutWidth = box.width;
    laidOutHeight = box.height;
    laidOutColor = color;
    dirty = false;
}

int Label::CharacterCount() const
{
    Generate();
    return static_cast<int>(characters.size());
}

// The reference is to the label's own list, whose contents are replaced by the next layout; don't
// hold on to its elements across a change.
const std::vector<TextCharacter>& Label::Characters() const
{
    Generate();
    return characters;
}

int Label::LineCount() const
{
    Generate();
    return lines;
}

void Label::SetCharacterColors(int index, const Color32 (&colors)[4])
{
    // Must come first: the index is checked against the current characters, and a layout still
    // pending would overwrite the colours on the next read.
    Generate();
    if (index < 0 || index >= static_cast<int>(characters.size())) return;
    std::copy(std::begin(colors), std::end(colors), characters[index].colors);
}

float Label::PreferredSize(int axis) const
{
    // The height is that of the text in the current rectangle, so for wrapped text it changes with
    // the width.
    Generate();
    if (axis == 1) return textHeight;
    if (!wrapping) return textWidth;
    // The width it would take on one line per paragraph.
    auto elements = RichText::Parse(text, rich, color);
    // A practically endless box with wrapping off keeps the answer independent of the present
    // width; the wrapped width would feed back into itself.
    return TextGenerator::Generate(elements, *Font(), {0.0f, 0.0f, 1e9f, 1e9f}, TextAnchor::UpperLeft, false).width;
}

void Label::PopulateMesh(UIMesh& mesh, float alpha) const
{
    Generate();
    const auto font = Font();
    const auto atlas = font->Atlas();
    for (const TextCharacter& c : characters) {
        if (!c.visible) continue;
        // Alpha goes into a copy, so fading neither alters the stored colours nor needs a new
        // layout.
        Color32 colors[4];
        for (int i = 0; i < 4; ++i) {
            colors[i] = c.colors[i];
            // Adding 0.5 before the cast rounds to nearest: 255 at alpha 0.5 gives 127.5, then
            // 128. The clamp keeps the result within a byte.
            colors[i].a = static_cast<std::uint8_t>(colors[i].a * std::clamp(alpha, 0.0f, 1.0f) + 0.5f);
        }
        std::shared_ptr<const Texture> texture = atlas;
        if (!c.sprite.empty()) {
            // Inline sprites keep their own colours; the label's alpha still fades them.
            texture = UISpriteAtlas::Find(c.sprite)->texture;
            for (Color32& corner : colors) corner = {255, 255, 255, corner.a};
        }
        mesh.AddQuad(texture, c.rect, c.uv, colors);
    }
}

void Label::LoadFields(const FieldReader& fields)
{
    Graphic::LoadFields(fields);
    contentRich = fields.GetBool("richText", contentRich);
    // Fields that are absent keep their present value, as each read passes it as the default.
    text = Bounded(fields.GetString("text", text));
    rich = contentRich;
    fontName = fields.GetString("font", fontName);
    SetFontSize(fields.GetInt("fontSize", fontSize));
    alignment = static_cast<TextAnchor>(UIFields::Enum(fields, "alignment", kTextAnchorNames, static_cast<int>(alignment)));
    wrapping = fields.GetBool("wrapping", wrapping);
    upperCase = fields.GetBool("upperCase", upperCase);
    // The name was assigned directly, without its setter, so the kept font has to be dropped here.
    font.reset();
    Invalidate(true);
}

} // namespace Brasswick::Engine
