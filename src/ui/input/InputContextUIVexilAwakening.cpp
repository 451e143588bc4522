/*
 * Gives the awakening screen a context with one interpreter, its own.
 */
#include "ui/input/InputContextUIVexilAwakening.h"

#include "ui/input/InputInterpreterUIVexilAwakening.h"

namespace Cindral::Dungeon::UI {

void InputContextUIVexilAwakening::SetupInterpreters()
{
    AddInterpreter<InputInterpreterUIVexilAwakening>();
}

} // namespace Cindral::Dungeon::UI
