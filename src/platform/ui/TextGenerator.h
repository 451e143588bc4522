#pragma once

#include "platform/ui/RichText.h"
#include "platform/ui/TextAnchor.h"
#include "platform/ui/TextCharacter.h"
#include "platform/ui/UIRect.h"

#include <vector>

namespace Brasswick::Engine {

class UIFont;

// Lays a label's characters out in its rectangle: lines broken at "\n" and, when wrapping,
// at the last space before the width runs out (a word longer than the line is cut), each
// line placed by the alignment. An inline sprite is as tall as the font's ascent plus
// descent and keeps its aspect.
class TextGenerator {
public:
    struct Result {
        std::vector<TextCharacter> characters;
        float width = 0.0f;   // widest line
        float height = 0.0f;  // lines times line height
        int lines = 0;
    };

    static Result Generate(const std::vector<RichText::Element>& elements, UIFont& font, const UIRect& rect,
                           TextAnchor alignment, bool wrap);
};

} // namespace Brasswick::Engine
