/*
 * Upper-cases UTF-8 text one code point at a time: decode, map through Upper, encode again. Upper
 * tries its cases in order, single exceptions and ranges with a fixed offset among the alternating
 * pairs.
 */
#include "platform/localization/TextCase.h"

#include "platform/util/Utf8.h"

#include <cstdint>

namespace Brasswick::Engine {

namespace {

// Pairs where the upper case is the even (or odd) code point of the pair.
bool InPairs(char32_t c, char32_t first, char32_t last, bool upperIsEven)
{
    // True only for the lower-case member of a pair, whose upper case is then c - 1: with
    // upperIsEven, odd 0x101 matches and even 0x100 does not.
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
    // 0xF7 is the division sign, which sits among the letters but has no case.
    if ((c >= 0xE0 && c <= 0xFE && c != 0xF7)) {
        return c - 0x20;
    }
    if (c == 0xFF) {
        return 0x178;
    }
    // Has to come before the pair test, where odd 0x131 would turn into 0x130, the dotted capital.
    if (c == 0x131) {  // dotless i
        return U'I';
    }
    if (c == 0x17F) {  // long s
        return U'S';
    }
    // The parity flips between ranges: 0x101 goes to 0x100, but 0x13A goes to 0x139.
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
    // Its capital lies before the pairs that start at 0x4C1, so c - 1 would be wrong.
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
    // The result can outgrow the input: a Turkish i is one byte and its capital two.
    out.reserve(text.size() + text.size() / 4);
    std::size_t at = 0;
    while (at < text.size()) {
        char32_t c = 0;
        const std::size_t length = Utf8::Decode(text, at, c);
        // Zero means nothing could be decoded here; one byte is copied and skipped, which keeps
        // the loop moving.
        if (length == 0) {
            out += text[at];
            ++at;
            continue;
        }
        Utf8::Append(Upper(c, turkish), out);
        at += length;
    }
    return out;
}

} // namespace Brasswick::Engine
