/*
 * Holds the routine for a set number of seconds; node and animator are ignored, so either may be
 * null.
 */
#include "tools/AnimViewerEventWait.h"

#include "platform/animation/Animator.h"
#include "platform/core/Time.h"
#include "platform/routines/Routine.h"
#include "platform/routines/WaitForSeconds.h"
#include "platform/scene/FieldReader.h"

namespace Cindral::Tools {

AnimViewerEventWait::AnimViewerEventWait(float duration) : duration(duration) {}

void AnimViewerEventWait::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    AnimViewerEvent::LoadFields(fields);
    // The current duration is the default, so one given to the constructor stands when the field
    // is absent.
    duration = fields.GetFloat("duration", duration);
}

std::vector<std::string> AnimViewerEventWait::GetNames() const
{
    return {};
}

Brasswick::Engine::Routine AnimViewerEventWait::PlayEvent(Dungeon::Entities::Node*, Brasswick::Engine::Animator*)
{
    Brasswick::Engine::WaitForSeconds pause(duration);
    co_yield pause;
}

} // namespace Cindral::Tools
