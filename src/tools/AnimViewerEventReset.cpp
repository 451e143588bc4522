/*
 * Plays as a routine that rebinds the animator, calls OnAnimatorReset on the parent entity if
 * there is one, and ends 0.1 s later.
 */
#include "tools/AnimViewerEventReset.h"

#include "platform/animation/Animator.h"
#include "platform/core/Time.h"
#include "platform/routines/Routine.h"
#include "platform/routines/WaitForSeconds.h"
#include "platform/scene/FieldReader.h"
#include "tools/AnimViewerEntity.h"

namespace Cindral::Tools {

std::vector<std::string> AnimViewerEventReset::GetNames() const
{
    return {};
}

Brasswick::Engine::Routine AnimViewerEventReset::PlayEvent(Dungeon::Entities::Node*, Brasswick::Engine::Animator* animator)
{
    Rebind(animator);
    // The rebind comes first, so what the entity does here isn't undone by it.
    if (AnimViewerEntity* entity = GetParent()) entity->OnAnimatorReset();
    Brasswick::Engine::WaitForSeconds settle(0.1f);
    co_yield settle;
}

} // namespace Cindral::Tools
