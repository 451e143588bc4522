/*
 * Forwards the framework's mouse queries to the input system's mouse; of the keys, only BackQuote
 * reaches the keyboard, and any other key answers false.
 */
#include "platform/input/DeviceInputQueries.h"

#include "platform/input/InputSystem.h"

namespace Brasswick::Engine {

bool DeviceInputQueries::GetKeyDown(Key key) const
{
    return key == Key::BackQuote && input.GetKeyboard().GetKeyDown(KeyCode::BackQuote);
}

bool DeviceInputQueries::GetMouseButtonDown(int button) const { return input.GetMouse().GetButtonDown(button); }
bool DeviceInputQueries::GetMouseButtonUp(int button) const { return input.GetMouse().GetButtonUp(button); }

} // namespace Brasswick::Engine
