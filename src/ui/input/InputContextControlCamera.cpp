/*
 * Assembles the camera's context from the pad, drag, touch button and screen edge interpreters,
 * plus the per-update one. Each is registered by type, and the returned interpreter is marked with
 * CheckUnderUi in the same statement where that is wanted.
 */
#include "ui/input/InputContextControlCamera.h"

#include "framework/input/InputInterpreterUpdate.h"
#include "ui/input/InputInterpreterCameraDragAndDrop.h"
#include "ui/input/InputInterpreterGamepad.h"
#include "ui/input/InputInterpreterGamepadCamera.h"
#include "ui/input/InputInterpreterScreenBorder.h"
#include "ui/input/InputInterpreterUICamera.h"

namespace Cindral::Dungeon::UI {

void InputContextControlCamera::SetupInterpreters()
{
    AddInterpreter<InputInterpreterGamepadCamera>()->CheckUnderUi();
    AddInterpreter<InputInterpreterGamepad>()->CheckUnderUi();
    AddInterpreter<InputInterpreterCameraDragAndDrop>()->CheckUnderUi();
    AddInterpreter<InputInterpreterUICamera>()->CheckUnderUi();
    // The one interpreter of this context left without the CheckUnderUi mark.
    AddInterpreter<InputInterpreterScreenBorder>();
    AddInterpreter<Brasswick::Input::InputInterpreterUpdate>()->CheckUnderUi();
}

} // namespace Cindral::Dungeon::UI
