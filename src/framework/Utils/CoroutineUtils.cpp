/*
 * Runs an action a number of frames later as a routine on a component, so the component carries
 * the wait. Both entry points accept a null component and then do nothing.
 */
#include "framework/Utils/CoroutineUtils.h"

#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"

namespace Brasswick::Utils {

namespace {
// The action is taken by value, so the routine's frame owns it while suspended, after the caller
// has returned.
Engine::Routine InvokeAfter(std::function<void()> action, int frames)
{
    for (int i = 0; i < frames; ++i) co_yield nullptr;
    if (action) action();
}
} // namespace

Engine::RoutineHandle CoroutineUtils::InvokeFunction(Engine::Component* mono, std::function<void()> action, int frames)
{
    // Without a component the action is dropped and never called.
    if (!mono) return {};
    return mono->StartRoutine(InvokeAfter(std::move(action), frames));
}

void CoroutineUtils::StopFunction(Engine::Component* mono, Engine::RoutineHandle crt)
{
    if (mono) mono->StopRoutine(crt);
}

} // namespace Brasswick::Utils
