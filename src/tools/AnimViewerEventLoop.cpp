/*
 * Holds one animator bool true for `duration` seconds and then clears it. The same `name` is both
 * the parameter that is driven and the only entry GetNames reports.
 */
#include "tools/AnimViewerEventLoop.h"

#include "platform/animation/Animator.h"
#include "platform/core/Time.h"
#include "platform/routines/Routine.h"
#include "platform/routines/WaitForSeconds.h"
#include "platform/scene/FieldReader.h"

#include <utility>

namespace Cindral::Tools {

AnimViewerEventLoop::AnimViewerEventLoop(std::string showName, std::string name, float duration)
    : AnimViewerEvent(std::move(showName)), name(std::move(name)), duration(duration)
{
}

void AnimViewerEventLoop::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    AnimViewerEvent::LoadFields(fields);
    // Both reads default to the present values, so fields that are not stored leave the
    // constructor's settings alone.
    name = fields.GetString("name", name);
    duration = fields.GetFloat("duration", duration);
}

std::vector<std::string> AnimViewerEventLoop::GetNames() const
{
    return {name};
}

Brasswick::Engine::Routine AnimViewerEventLoop::PlayEvent(Dungeon::Entities::Node*, Brasswick::Engine::Animator* animator)
{
    // The animator may be destroyed during the hold, and the closing SetBool still has to go
    // through it.
    const Brasswick::Engine::ObjectRef<Brasswick::Engine::Animator> live(animator);
    SetBool(live.Get(), name, true);
    Brasswick::Engine::WaitForSeconds hold(duration);
    co_yield hold;
    SetBool(live.Get(), name, false);
}

} // namespace Cindral::Tools
