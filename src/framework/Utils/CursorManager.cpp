/*
 * Switches between two cursor textures as the left button goes down and up. LoadFields reads only
 * the texture names, and Update acts only in frames where the button changes.
 */
#include "framework/Utils/CursorManager.h"

#include "platform/framework_support/ICursorControl.h"
#include "platform/framework_support/IInputQueries.h"
#include "platform/scene/FieldReader.h"

namespace Brasswick::Utils {

void CursorManager::LoadFields(const Engine::FieldReader& fields)
{
    cursorDefault.name = fields.GetString("cursorDefault", cursorDefault.name);
    cursorDown.name = fields.GetString("cursorDown", cursorDown.name);
}

void CursorManager::Update()
{
    const Engine::IInputQueries& input = Engine::IInputQueries::Current();
    Engine::ICursorControl& cursor = Engine::ICursorControl::Current();
    if (input.GetMouseButtonDown(0)) cursor.SetCursor(&cursorDown, {0.0f, 0.0f}, Engine::ICursorControl::CursorMode::Auto);
    // Tested after the press, so a click that starts and ends within one frame leaves the default
    // cursor showing.
    if (input.GetMouseButtonUp(0)) cursor.SetCursor(&cursorDefault, {0.0f, 0.0f}, Engine::ICursorControl::CursorMode::Auto);
}

} // namespace Brasswick::Utils
