#pragma once

#include "platform/util/Color.h"

#include <string>
#include <string_view>
#include <vector>

namespace Brasswick::Engine {

// Splits a label's UTF-8 text into the characters it shows. Plain text shows every byte as
// written ("<" included). Rich text knows `<color=#RRGGBB>`, `<color=#RRGGBBAA>`,
// `</color>` and `<sprite name="…">` (an inline picture from the UI sprite atlas); any other
// "<…>" is shown as written. Bad UTF-8 bytes show as U+FFFD.
class RichText {
public:
    static constexpr int kMaxColorDepth = 16;

    struct Element {
        char32_t codepoint = 0;   // 0 for a sprite
        std::string sprite;
        Color color;
    };

    static std::vector<Element> Parse(std::string_view text, bool rich, const Color& baseColor);
    // Decodes one UTF-8 character at `at`, moving past it.
    static char32_t NextCodepoint(std::string_view text, std::size_t& at);
};

} // namespace Brasswick::Engine
