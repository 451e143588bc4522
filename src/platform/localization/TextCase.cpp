#include "platform/localization/TextCase.h"

#include <cstdint>

namespace Brasswick::Engine {

namespace {

// Reads one code point at `at`; returns its length, or 0 for a byte that starts no valid one.
std::size_t Decode(std::string_view text, std::size_t at, char32_t& out)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char first = byte(at);
    std::size_t length = first < 0x80 ? 1 : (first >> 5) == 0x6 ? 2 : (first >> 4) == 0xE ? 3 : (first >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || at + length > text.size()) {
        return 0;
    }
    char32_t value = length == 1 ? first : first & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) {
            return 0;
        }
        value = (value << 6) | (byte(at + i) & 0x3F);
    }
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (value < kSmallest[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        return 0;
    }
    out = value;
    return length;
}

void Encode(char32_t c, std::string& out)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Pairs where the upper case is the even (or odd) code point of the pair.
bool InPairs(char32_t c, char32_t first, char32_t last, bool upperIsEven)
{
    return c >= first && c <= last && ((c % 2 == 1) == upperIsEven);
}

char32_t Upper(char32_t c, bool turkish)
{
    if (c == U'i') {
        return turkish ? U'\u0130' : U'I';
    }
    if (c >= U'a' && c <= U'z') {
        return c - 0x20;
    }
    if (c < 0x80) {
        return c;
    }
    if ((c >= 0xE0 && c <= 0xFE && c != 0xF7)) {
        return c - 0x20;
    }
    if (c == 0xFF) {
        return 0x178;
    }
    if (c == 0x131) {  // dotless i
        return U'I';
    }
    if (c == 0x17F) {  // long s
        return U'S';
    }
    if (c != 0x130 && c != 0x138 && c != 0x149 &&
        (InPairs(c, 0x100, 0x137, true) || InPairs(c, 0x139, 0x148, false) || InPairs(c, 0x14A, 0x177, true) ||
         InPairs(c, 0x179, 0x17E, false))) {
        return c - 1;
    }
    if (c >= 0x430 && c <= 0x44F) {
        return c - 0x20;
    }
    if (c >= 0x450 && c <= 0x45F) {
        return c - 0x50;
    }
    if (InPairs(c, 0x460, 0x481, true) || InPairs(c, 0x48A, 0x4BF, true) || InPairs(c, 0x4C1, 0x4CE, false) ||
        InPairs(c, 0x4D0, 0x52F, true)) {
        return c - 1;
    }
    if (c == 0x4CF) {
        return 0x4C0;
    }
    return c;
}

} // namespace

std::string TextCase::ToUpper(std::string_view text, std::string_view languageCode)
{
    const bool turkish = languageCode.substr(0, languageCode.find('-')) == "tr";
    std::string out;
    out.reserve(text.size() + text.size() / 4);
    std::size_t at = 0;
    while (at < text.size()) {
        char32_t c = 0;
        const std::size_t length = Decode(text, at, c);
        if (length == 0) {
            out += text[at];
            ++at;
            continue;
        }
        Encode(Upper(c, turkish), out);
        at += length;
    }
    return out;
}

} // namespace Brasswick::Engine
