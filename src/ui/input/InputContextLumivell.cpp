/*
 * Assembles the context of the Lumivell view: its toggle, the camera buttons, and unit picking by
 * mouse or gamepad.
 */
#include "ui/input/InputContextLumivell.h"

#include "ui/input/InputInterpreterGamepad.h"
#include "ui/input/InputInterpreterGamepadCamera.h"
#include "ui/input/InputInterpreterINodeControllable.h"
#include "ui/input/InputInterpreterMouse.h"
#include "ui/input/InputInterpreterToogleLumivell.h"
#include "ui/input/InputInterpreterUICamera.h"

namespace Cindral::Dungeon::UI {

void InputContextLumivell::SetupInterpreters()
{
    AddInterpreter<InputInterpreterToogleLumivell>()->CheckUnderUi();
    AddInterpreter<InputInterpreterUICamera>()->CheckUnderUi();
    // Picking still needs the mouse interpreter added next, since InputInterpreterComponent
    // receives its moves and clicks through it.
    AddInterpreter<InputInterpreterINodeControllable>();
    AddInterpreter<InputInterpreterMouse>();
    AddInterpreter<InputInterpreterGamepadCamera>();
    AddInterpreter<InputInterpreterGamepad>();
}

} // namespace Cindral::Dungeon::UI
