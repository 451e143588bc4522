/*
 * Registers the input contexts of a mission with the base configuration. The constructor starts
 * the base's Setup, and the two overrides supply its content: one adds the contexts that take
 * turns, the other the context that stays on beside them.
 */
#include "ui/input/InputConfigCindral.h"

#include "framework/input/InputContextAll.h"
#include "framework/input/InputContextNone.h"
#include "ui/input/InputContextControlCamera.h"
#include "ui/input/InputContextControlSkill.h"
#include "ui/input/InputContextControlUnit.h"
#include "ui/input/InputContextDeployCindralEntities.h"
#include "ui/input/InputContextExploEvent.h"
#include "ui/input/InputContextExploIdle.h"
#include "ui/input/InputContextExploLeaveDungeon.h"
#include "ui/input/InputContextLumivell.h"
#include "ui/input/InputContextStoryMessage.h"
#include "ui/input/InputContextUICanticle.h"
#include "ui/input/InputContextUIVexilAwakening.h"

namespace Cindral::Dungeon::UI {

using Brasswick::Input::InputClass;
using Brasswick::Input::InputContextAll;
using Brasswick::Input::InputContextNone;

// Setup runs from this constructor because virtual calls made while the base is still being
// constructed would not reach the overrides below. For the same reason, overrides in a class
// derived from this one are not reached from here.
InputConfigCindral::InputConfigCindral()
{
    Setup();
}

void InputConfigCindral::SetupContexts()
{
    AddContext<InputContextNone>();
    AddContext<InputContextControlCamera>();
    AddContext<InputContextUIVexilAwakening>();
    AddContext<InputContextStoryMessage>();
    AddContext<InputContextExploIdle>();
    AddContext<InputContextExploEvent>();
    AddContext<InputContextExploLeaveDungeon>();
    AddContext<InputContextControlUnit>();
    AddContext<InputContextControlSkill>();
    AddContext<InputContextLumivell>();
    AddContext<InputContextUICanticle>();
    AddContext<InputContextDeployCindralEntities>();
}

// Adds the context first, then returns its class as the key by which the caller can find it.
InputClass InputConfigCindral::SetupContextAll()
{
    AddContext<InputContextAll>();
    return InputClass::Of<InputContextAll>();
}

} // namespace Cindral::Dungeon::UI
