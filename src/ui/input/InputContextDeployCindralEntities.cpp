/*
 * Assembles the deployment's context: playable units and destroyables to pick, the spawn widgets,
 * the grid, and the mouse and gamepad that drive them.
 */
#include "ui/input/InputContextDeployCindralEntities.h"

#include "framework/input/InputInterpreterUpdate.h"
#include "ui/input/InputInterpreterGamepad.h"
#include "ui/input/InputInterpreterGamepadCamera.h"
#include "ui/input/InputInterpreterGridNode.h"
#include "ui/input/InputInterpreterINodeDestroyable.h"
#include "ui/input/InputInterpreterINodePlayable.h"
#include "ui/input/InputInterpreterMouse.h"
#include "ui/input/InputInterpreterUI.h"
#include "ui/input/InputInterpreterUINodeControllableAction.h"
#include "ui/input/InputInterpreterUISpawnCindral.h"

namespace Cindral::Dungeon::UI {

void InputContextDeployCindralEntities::SetupInterpreters()
{
    AddInterpreter<InputInterpreterUI>();
    AddInterpreter<InputInterpreterINodePlayable>();
    AddInterpreter<InputInterpreterINodeDestroyable>();
    // Needed by interpreters built on InputInterpreterComponent, which take their moves and clicks
    // from the mouse interpreter of the same context.
    AddInterpreter<InputInterpreterMouse>();
    AddInterpreter<InputInterpreterGamepadCamera>();
    AddInterpreter<InputInterpreterGamepad>();
    AddInterpreter<Brasswick::Input::InputInterpreterUpdate>();
    // Registered here without CheckUnderUi, unlike in InputContextControlUnit, so the two contexts
    // must be changed separately.
    AddInterpreter<InputInterpreterUINodeControllableAction>();
    AddInterpreter<InputInterpreterUISpawnCindral>();
    AddInterpreter<InputInterpreterGridNode>();
}

} // namespace Cindral::Dungeon::UI
