/*
 * Pairs one Add with one Remove on the shared state-end notification, with the joined flag
 * deciding whether either call does anything.
 */
#include "timelines/StateEndListener.h"

#include "scene/StateMachineEvent.h"

#include <utility>

namespace Cindral::Dungeon::Timelines {

void StateEndListener::Join(Callback value)
{
    if (joined || !value) return;
    // Kept as a member because Leave has to hand the same callback to Remove.
    callback = std::move(value);
    Scene::StateMachineEvent::OnEnd.Add(callback);
    joined = true;
}

void StateEndListener::Leave()
{
    if (!joined) return;
    Scene::StateMachineEvent::OnEnd.Remove(callback);
    joined = false;
}

} // namespace Cindral::Dungeon::Timelines
