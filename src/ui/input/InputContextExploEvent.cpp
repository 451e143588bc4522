/*
 * Gives the event dialog's context a single interpreter, marked with CheckUnderUi.
 */
#include "ui/input/InputContextExploEvent.h"

#include "ui/input/InputInterpreterUIExploEvent.h"

namespace Cindral::Dungeon::UI {

void InputContextExploEvent::SetupInterpreters()
{
    AddInterpreter<InputInterpreterUIExploEvent>()->CheckUnderUi();
}

} // namespace Cindral::Dungeon::UI
