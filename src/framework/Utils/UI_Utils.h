#pragma once

#include "platform/framework_support/GuiRect.h"
#include "platform/util/Color.h"

#include <glm/vec2.hpp>

namespace Brasswick::Engine {
struct GuiTexture;
}

namespace Brasswick::Utils {

// Immediate-mode drawing of screen boxes, through the current immediate-mode GUI.
class UI_Utils {
public:
    // The shared 1 x 1 white texture, made on first use.
    static const Engine::GuiTexture& WhiteTexture();

    static void DrawScreenRect(const Engine::GuiRect& rect, const Engine::Color& color);
    // Four strips: top, left, right, bottom.
    static void DrawScreenRectBorder(const Engine::GuiRect& rect, float thickness, const Engine::Color& color);
    // Two screen positions with y up become a box with y down.
    static Engine::GuiRect GetScreenRect(glm::vec2 screenPosition1, glm::vec2 screenPosition2);
};

} // namespace Brasswick::Utils
