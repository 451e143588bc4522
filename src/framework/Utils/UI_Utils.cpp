/*
 * Draws filled and outlined boxes by stretching one white texture and tinting it. The border is
 * built from four filled rectangles, and GetScreenRect supplies a box from two opposite corners.
 */
#include "framework/Utils/UI_Utils.h"

#include "platform/framework_support/GuiTexture.h"
#include "platform/framework_support/IImmediateGui.h"

#include <glm/common.hpp>

namespace Brasswick::Utils {

const Engine::GuiTexture& UI_Utils::WhiteTexture()
{
    static const Engine::GuiTexture _whiteTexture{"white", 1, 1};
    return _whiteTexture;
}

void UI_Utils::DrawScreenRect(const Engine::GuiRect& rect, const Engine::Color& color)
{
    Engine::IImmediateGui& gui = Engine::IImmediateGui::Current();
    gui.SetColor(color);
    gui.DrawTexture(rect, WhiteTexture());
    // The colour is state of the GUI, so it is set to white again; otherwise later drawing would
    // be tinted too.
    gui.SetColor({1.0f, 1.0f, 1.0f, 1.0f});
}

// The strips lie inside the rectangle: with x from 10 to 110 and thickness 2, the right one starts
// at 108.
void UI_Utils::DrawScreenRectBorder(const Engine::GuiRect& rect, float thickness, const Engine::Color& color)
{
    DrawScreenRect({rect.XMin(), rect.YMin(), rect.width, thickness}, color);
    DrawScreenRect({rect.XMin(), rect.YMin(), thickness, rect.height}, color);
    DrawScreenRect({rect.XMax() - thickness, rect.YMin(), thickness, rect.height}, color);
    DrawScreenRect({rect.XMin(), rect.YMax() - thickness, rect.width, thickness}, color);
}

Engine::GuiRect UI_Utils::GetScreenRect(glm::vec2 screenPosition1, glm::vec2 screenPosition2)
{
    const float height = Engine::IImmediateGui::Current().ScreenHeight();
    // The flip must come before min and max, as it reverses which point is higher. With height
    // 600, (50,500) and (200,100) become (50,100) and (200,500), already the top-left and
    // bottom-right corners. The two points may come in any order.
    screenPosition1.y = height - screenPosition1.y;
    screenPosition2.y = height - screenPosition2.y;
    const glm::vec2 topLeft = glm::min(screenPosition1, screenPosition2);
    const glm::vec2 bottomRight = glm::max(screenPosition1, screenPosition2);
    return Engine::GuiRect::MinMax(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y);
}

} // namespace Brasswick::Utils
