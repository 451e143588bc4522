/*
 * Walks the text once from left to right, turning recognised tags into colour changes or sprite
 * elements and other bytes into codepoints. Parse owns the colour stack and the position; ReadTag
 * updates the stack and reports the tag's length, while NextCodepoint moves the position itself.
 */
#include "platform/ui/RichText.h"

#include "platform/ui/UIFields.h"

namespace Brasswick::Engine {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Reads a tag at `at` (text[at] == '<'); true with `length` set when it is one we know.
bool ReadTag(std::string_view text, std::size_t at, std::vector<Color>& colors, std::string& sprite,
             std::size_t& length)
{
    const std::size_t close = text.find('>', at);
    if (close == std::string_view::npos) return false;
    const std::string_view body = text.substr(at + 1, close - at - 1);
    length = close - at + 1;
    // Cleared so that Parse can tell a sprite tag from a colour tag, which leaves it empty.
    sprite.clear();
    if (body == "/color") {
        // The bottom entry is the base colour and stays, so an extra closing tag changes nothing.
        if (colors.size() > 1) colors.pop_back();
        return true;
    }
    if (body.starts_with("color=")) {
        Color color;
        if (!UIFields::ParseHexColor(body.substr(6), color)) return false;
        if (colors.size() < RichText::kMaxColorDepth) colors.push_back(color);
        else colors.back() = color;
        return true;
    }
    if (body.starts_with("sprite name=")) {
        std::string_view name = body.substr(12);
        if (name.size() >= 2 && name.front() == '"' && name.back() == '"') name = name.substr(1, name.size() - 2);
        if (name.empty() || name.find('"') != std::string_view::npos) return false;
        sprite = std::string(name);
        return true;
    }
    return false;
}

} // namespace

char32_t RichText::NextCodepoint(std::string_view text, std::size_t& at)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    int extra = 0;
    char32_t value = 0;
    if (lead < 0x80) {
        ++at;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        value = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        value = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        value = lead & 0x07;
    } else {
        ++at;
        return kReplacement;
    }
    // A sequence cut off by the end of the text gives one replacement per byte left: E2 82 gives
    // two.
    if (at + extra >= text.size()) {
        ++at;
        return kReplacement;
    }
    for (int i = 1; i <= extra; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) {
            ++at;
            return kReplacement;
        }
        // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        value = (value << 6) | (byte(at + i) & 0x3F);
    }
    at += extra + 1;
    static constexpr char32_t kMinimum[4] = {0, 0x80, 0x800, 0x10000};
    // Rejects overlong forms (C0 80 for 0), surrogates and values past U+10FFFF; the whole
    // sequence is already consumed and gives one replacement.
    if (value < kMinimum[extra] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return kReplacement;
    return value;
}

std::vector<RichText::Element> RichText::Parse(std::string_view text, bool rich, const Color& baseColor)
{
    std::vector<Element> out;
    out.reserve(text.size());
    std::vector<Color> colors{baseColor};
    std::string sprite;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t length = 0;
        // When the tag is rejected, only its '<' is emitted and scanning goes on at the next byte,
        // so a tag right after a stray '<' is still recognised.
        if (rich && text[at] == '<' && ReadTag(text, at, colors, sprite, length)) {
            if (!sprite.empty()) out.push_back({0, sprite, colors.back()});
            at += length;
            continue;
        }
        out.push_back({NextCodepoint(text, at), {}, colors.back()});
    }
    return out;
}

} // namespace Brasswick::Engine
