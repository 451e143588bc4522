/*
 * Runs two routines side by side: PlayEvent raises the idle animation and waits until it has
 * played, while PlayFX shows the jetpack's effects on its own clock. The effects are handed to the
 * parent entity, so their length does not hold up the animation. Without a parent the idle still
 * plays, but no effects are started.
 */
#include "tools/AnimViewerEventJetpackIdle.h"

#include "entities/Node.h"
#include "framework/Animation/StateMachineRandom.h"
#include "framework/Libraries/VFXLibrary.h"
#include "platform/animation/Animator.h"
#include "platform/core/Time.h"
#include "platform/routines/Routine.h"
#include "platform/routines/WaitForSeconds.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "tools/AnimViewerEntity.h"

#include <utility>

namespace Cindral::Tools {

AnimViewerEventJetpackIdle::AnimViewerEventJetpackIdle(std::string showName) : AnimViewerEvent(std::move(showName)) {}

void AnimViewerEventJetpackIdle::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    AnimViewerEvent::LoadFields(fields);
    pointName = fields.GetString("pointName", pointName);
}

std::vector<std::string> AnimViewerEventJetpackIdle::GetNames() const
{
    return {"Jetpack"};
}

Brasswick::Engine::Routine AnimViewerEventJetpackIdle::PlayEvent(Dungeon::Entities::Node* node,
                                                                 Brasswick::Engine::Animator* animator)
{
    const Brasswick::Engine::ObjectRef<Brasswick::Engine::Animator> live(animator);
    // The hovering idle is the idle blend's fourth variant.
    Brasswick::Animation::StateMachineRandom::forceIndex = 3;
    // Raised after the static index is written, so the chosen variant is already in place when the
    // idle begins.
    SetBool(live.Get(), "Idle", true);
    if (AnimViewerEntity* entity = GetParent()) {
        Brasswick::Engine::Routine effects = PlayFX(node);
        // PlayFX reads `pointName` from this event while it runs, so a shared pointer to the event
        // goes along with the routine. shared_from_this needs the event to be owned by a
        // shared_ptr, which holds for events made by AnimViewerEventReader.
        entity->StartEventRoutine(shared_from_this(), std::move(effects));
    }
    // Taken before the wait, so that the logged time covers the whole playback.
    const double start = Brasswick::Engine::Time::TimeSinceStartup();
    Brasswick::Engine::Routine played = WaitUntilPlayed(live.Get());
    co_yield std::move(played);
    LogPlayed(start);
    SetBool(live.Get(), "Idle", false);
}

Brasswick::Engine::Routine AnimViewerEventJetpackIdle::PlayFX(Dungeon::Entities::Node* node)
{
    // The node is needed again for the blast after the first wait, by which time it may have been
    // destroyed.
    const Brasswick::Engine::ObjectRef<Dungeon::Entities::Node> model(node);
    const auto* library = Brasswick::Libraries::VFXLibrary::Instance();
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> trail(MakeTrail(model.Get(), pointName));
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> jumpStart(
        library ? MakeEffect(library->jetpackJumpStart, model.Get()) : nullptr);
    // The jump-start effect lasts from 0 to 3 s, the blast from 3 to 5 s, and the trail spans the
    // full 5 s.
    Brasswick::Engine::WaitForSeconds flight(3.0f);
    co_yield flight;
    if (jumpStart) Brasswick::Engine::GameObject::Destroy(jumpStart.Get());
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> blast(library ? MakeEffect(library->jetpackAOE, model.Get()) : nullptr);
    Brasswick::Engine::WaitForSeconds settle(2.0f);
    co_yield settle;
    if (trail) Brasswick::Engine::GameObject::Destroy(trail.Get());
    if (blast) Brasswick::Engine::GameObject::Destroy(blast.Get());
}

} // namespace Cindral::Tools
