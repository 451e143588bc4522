/*
 * Plays a death animation through a boolean and logs how long it took. What follows depends on the
 * parent entity: with canRevive set, two BlinkShift calls 2 s apart come before the boolean is
 * cleared, otherwise it is cleared at once.
 */
#include "tools/AnimViewerEventSimpleDeath.h"

#include "entities/Node.h"
#include "platform/animation/Animator.h"
#include "platform/core/Time.h"
#include "platform/routines/Routine.h"
#include "platform/routines/WaitForSeconds.h"
#include "platform/scene/FieldReader.h"
#include "tools/AnimViewerEntity.h"

#include <utility>

namespace Cindral::Tools {

AnimViewerEventSimpleDeath::AnimViewerEventSimpleDeath(std::string showName, std::string name)
    : AnimViewerEvent(std::move(showName)), name(std::move(name))
{
}

void AnimViewerEventSimpleDeath::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    AnimViewerEvent::LoadFields(fields);
    name = fields.GetString("name", name);
}

std::vector<std::string> AnimViewerEventSimpleDeath::GetNames() const
{
    return {name};
}

Brasswick::Engine::Routine AnimViewerEventSimpleDeath::PlayEvent(Dungeon::Entities::Node* node,
                                                                 Brasswick::Engine::Animator* animator)
{
    const Brasswick::Engine::ObjectRef<Brasswick::Engine::Animator> live(animator);
    const Brasswick::Engine::ObjectRef<Dungeon::Entities::Node> model(node);
    SetBool(live.Get(), name, true);
    const double start = Brasswick::Engine::Time::TimeSinceStartup();
    Brasswick::Engine::Routine played = WaitUntilPlayed(live.Get());
    co_yield std::move(played);
    LogPlayed(start);
    const AnimViewerEntity* entity = GetParent();
    // A missing parent counts as one that can't be revived.
    if (!entity || !entity->canRevive) {
        SetBool(live.Get(), name, false);
        co_return;
    }
    BlinkShift(model.Get(), 2.0f, 0.0f);
    // BlinkShift isn't yielded, so it doesn't hold this routine up; without a wait of the same 2 s
    // the second call would follow the first at once.
    Brasswick::Engine::WaitForSeconds dissolve(2.0f);
    co_yield dissolve;
    BlinkShift(model.Get(), 0.0f, 1.0f);
    // Cleared last, so the boolean stays on for the whole dissolve.
    SetBool(live.Get(), name, false);
}

} // namespace Cindral::Tools
