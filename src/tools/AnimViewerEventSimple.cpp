/*
 * Plays one animation by switching a boolean on, waiting for WaitUntilPlayed and switching it off
 * again. A float parameter can be written first, and the time since the switch-on is logged.
 */
#include "tools/AnimViewerEventSimple.h"

#include "platform/animation/Animator.h"
#include "platform/core/Time.h"
#include "platform/routines/Routine.h"
#include "platform/routines/WaitForSeconds.h"
#include "platform/scene/FieldReader.h"

#include <utility>

namespace Cindral::Tools {

AnimViewerEventSimple::AnimViewerEventSimple(std::string showName, std::string name)
    : AnimViewerEvent(std::move(showName)), name(std::move(name))
{
}

void AnimViewerEventSimple::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    AnimViewerEvent::LoadFields(fields);
    name = fields.GetString("name", name);
    parameterName = fields.GetString("parameterName", parameterName);
    value = fields.GetFloat("value", value);
}

std::vector<std::string> AnimViewerEventSimple::GetNames() const
{
    return {name};
}

Brasswick::Engine::Routine AnimViewerEventSimple::PlayEvent(Dungeon::Entities::Node*, Brasswick::Engine::Animator* animator)
{
    // The routine is suspended while the animation plays, so the animator is asked for again
    // through this reference after the wait, rather than kept as a raw pointer.
    const Brasswick::Engine::ObjectRef<Brasswick::Engine::Animator> live(animator);
    // An empty parameterName means no float is written, and value is then ignored.
    if (live.Get() && !parameterName.empty()) live.Get()->SetFloat(parameterName, value);
    SetBool(live.Get(), name, true);
    const double start = Brasswick::Engine::Time::TimeSinceStartup();
    Brasswick::Engine::Routine played = WaitUntilPlayed(live.Get());
    co_yield std::move(played);
    LogPlayed(start);
    SetBool(live.Get(), name, false);
}

} // namespace Cindral::Tools
