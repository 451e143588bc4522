#pragma once

#include "platform/render/Color32.h"
#include "platform/ui/UIRect.h"

#include <glm/vec4.hpp>

#include <string>

namespace Brasswick::Engine {

// One laid-out character of a label: what it is, where (label-local, pivot-relative), and
// the colours of its four corners (lower-left, upper-left, upper-right, lower-right), which
// code may change and push back to the label.
struct TextCharacter {
    char32_t codepoint = 0;  // 0 for an inline sprite
    std::string sprite;
    bool visible = false;    // drawn (not white space, not a glyph without a picture)
    int line = 0;
    UIRect rect;
    glm::vec4 uv{0.0f};      // u0, v0 (top), u1, v1 (bottom)
    Color32 colors[4];
};

} // namespace Brasswick::Engine
