/*
 * Assembles the context for choosing a room from screen, canticle and gamepad interpreters. It
 * registers no mouse interpreter, so an interpreter built on InputInterpreterComponent added here
 * would hear no pointer.
 */
#include "ui/input/InputContextExploIdle.h"

#include "ui/input/InputInterpreterGamepad.h"
#include "ui/input/InputInterpreterGamepadCamera.h"
#include "ui/input/InputInterpreterUI.h"
#include "ui/input/InputInterpreterUICanticle.h"
#include "ui/input/InputInterpreterUIExploIdle.h"

namespace Cindral::Dungeon::UI {

void InputContextExploIdle::SetupInterpreters()
{
    AddInterpreter<InputInterpreterUI>();
    AddInterpreter<InputInterpreterUIExploIdle>();
    AddInterpreter<InputInterpreterUICanticle>();
    AddInterpreter<InputInterpreterGamepad>();
    AddInterpreter<InputInterpreterGamepadCamera>();
}

} // namespace Cindral::Dungeon::UI
