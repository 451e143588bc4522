/*
 * Gives the canticle screen a context with just the canticle interpreter.
 */
#include "ui/input/InputContextUICanticle.h"

#include "ui/input/InputInterpreterUICanticle.h"

namespace Cindral::Dungeon::UI {

void InputContextUICanticle::SetupInterpreters()
{
    AddInterpreter<InputInterpreterUICanticle>();
}

} // namespace Cindral::Dungeon::UI
