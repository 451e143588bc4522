/*
 * The lone co_return is what makes Display a coroutine; it waits for nothing.
 */
#include "boot/MainMenuElements.h"

#include "platform/routines/Routine.h"

namespace Cindral::Boot {

Brasswick::Engine::Routine MainMenuElements::Display()
{
    co_return;
}

} // namespace Cindral::Boot
