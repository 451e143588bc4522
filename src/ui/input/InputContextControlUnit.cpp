/*
 * Assembles the context of a unit's turn, the broadest of the sets registered in this folder's
 * contexts shown alongside it. Interpreters that relay widget events sit beside those that pick
 * entities in the world, and the latter rely on the mouse and gamepad camera interpreters being in
 * the same set.
 */
#include "ui/input/InputContextControlUnit.h"

#include "framework/input/InputInterpreterUpdate.h"
#include "ui/input/InputInterpreterGamepad.h"
#include "ui/input/InputInterpreterGamepadCamera.h"
#include "ui/input/InputInterpreterGridNode.h"
#include "ui/input/InputInterpreterHUDMoveValidate.h"
#include "ui/input/InputInterpreterHUDNodeVexilPropsScan.h"
#include "ui/input/InputInterpreterHUDTacticalPointCollectable.h"
#include "ui/input/InputInterpreterINodeControllable.h"
#include "ui/input/InputInterpreterINodeDestroyable.h"
#include "ui/input/InputInterpreterMouse.h"
#include "ui/input/InputInterpreterToogleLumivell.h"
#include "ui/input/InputInterpreterUI.h"
#include "ui/input/InputInterpreterUIBtnTouch.h"
#include "ui/input/InputInterpreterUICamera.h"
#include "ui/input/InputInterpreterUICanticle.h"
#include "ui/input/InputInterpreterUINodeControllableAction.h"

namespace Cindral::Dungeon::UI {

void InputContextControlUnit::SetupInterpreters()
{
    AddInterpreter<InputInterpreterUI>();
    AddInterpreter<Brasswick::Input::InputInterpreterUpdate>();
    AddInterpreter<InputInterpreterINodeControllable>();
    // CheckUnderUi is set for this interpreter, the camera buttons and the Lumivell toggle; the
    // others keep their default.
    AddInterpreter<InputInterpreterUINodeControllableAction>()->CheckUnderUi();
    AddInterpreter<InputInterpreterHUDTacticalPointCollectable>();
    AddInterpreter<InputInterpreterHUDMoveValidate>();
    AddInterpreter<InputInterpreterHUDNodeVexilPropsScan>();
    AddInterpreter<InputInterpreterUICamera>()->CheckUnderUi();
    AddInterpreter<InputInterpreterINodeDestroyable>();
    AddInterpreter<InputInterpreterToogleLumivell>()->CheckUnderUi();
    // InputInterpreterComponent looks this interpreter up in its own context when its dependencies
    // are enabled. Without it the lookup gives null, and such an interpreter hears neither pointer
    // moves nor clicks.
    AddInterpreter<InputInterpreterMouse>();
    AddInterpreter<InputInterpreterGamepadCamera>();
    AddInterpreter<InputInterpreterGamepad>();
    AddInterpreter<InputInterpreterGridNode>();
    AddInterpreter<InputInterpreterUICanticle>();
    AddInterpreter<InputInterpreterUIBtnTouch>();
}

} // namespace Cindral::Dungeon::UI
