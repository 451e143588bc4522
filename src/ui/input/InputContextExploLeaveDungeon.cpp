/*
 * Gives the leave-dungeon choice a context with one interpreter, its own.
 */
#include "ui/input/InputContextExploLeaveDungeon.h"

#include "ui/input/InputInterpreterUILeaveDungeon.h"

namespace Cindral::Dungeon::UI {

void InputContextExploLeaveDungeon::SetupInterpreters()
{
    AddInterpreter<InputInterpreterUILeaveDungeon>();
}

} // namespace Cindral::Dungeon::UI
