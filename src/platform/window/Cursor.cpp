#include "platform/window/Cursor.h"

namespace Brasswick::Engine {

void Cursor::SetVisible(bool value)
{
    visible = value;
    ++revision;
}

void Cursor::SetCursor(std::string name, glm::vec2 spot, Mode cursorMode)
{
    textureName = std::move(name);
    hotSpot = spot;
    mode = cursorMode;
    ++revision;
}

void Cursor::Reset()
{
    visible = true;
    textureName.clear();
    hotSpot = glm::vec2(0.0f);
    mode = Mode::Auto;
    ++revision;
}

} // namespace Brasswick::Engine
