/*
 * Plays a jump as one timed sequence: the "Jetpack" bool starts it, a key frame reported by the
 * listener on the animator's object releases the take-off, and "Jetpack_End" drives the landing
 * after `duration`. Effects are made and destroyed between the waits, so the order of the steps
 * sets how long each one is seen. Without a listener the take-off wait is skipped, and without the
 * effect library the trail is the only effect asked for.
 */
#include "tools/AnimViewerEventJetpack.h"

#include "entities/Node.h"
#include "framework/Libraries/VFXLibrary.h"
#include "platform/animation/Animator.h"
#include "platform/core/Time.h"
#include "platform/routines/Routine.h"
#include "platform/routines/WaitForSeconds.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "tools/AnimViewerEventListener.h"
#include "tools/AnimViewerSubscription.h"

#include <memory>
#include <utility>

namespace Cindral::Tools {

AnimViewerEventJetpack::AnimViewerEventJetpack(std::string showName) : AnimViewerEvent(std::move(showName)) {}

void AnimViewerEventJetpack::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    AnimViewerEvent::LoadFields(fields);
    // The current value is passed as the default, so a field that is not stored keeps what the
    // event already holds.
    duration = fields.GetFloat("duration", duration);
    pointName = fields.GetString("pointName", pointName);
}

std::vector<std::string> AnimViewerEventJetpack::GetNames() const
{
    return {"Jetpack"};
}

Brasswick::Engine::Routine AnimViewerEventJetpack::PlayEvent(Dungeon::Entities::Node* node, Brasswick::Engine::Animator* animator)
{
    // The routine is suspended several times and the model can be destroyed meanwhile, so it keeps
    // references that can be tested again instead of bare pointers.
    const Brasswick::Engine::ObjectRef<Brasswick::Engine::Animator> live(animator);
    const Brasswick::Engine::ObjectRef<Dungeon::Entities::Node> model(node);
    SetBool(live.Get(), "Jetpack", true);

    // 1. Take-off at the clip's key frame. The listener lives as long as this routine, also
    // when the viewer stops it, so a later key frame never reaches a finished event.
    const Brasswick::Engine::ObjectRef<AnimViewerEventListener> listener(
        live ? live->GetGameObject()->GetComponent<AnimViewerEventListener>() : nullptr);
    if (listener) {
        // Shared between the delegate and the waiting routine, so neither depends on a local of
        // the other.
        auto raised = std::make_shared<bool>(false);
        const Brasswick::Delegates::Delegate<> mark([raised] { *raised = true; });
        listener->OnEvent.Add(mark);
        // Takes back the same delegate that was added, leaving other listeners in place; the
        // listener is tested again because it may be gone by then.
        AnimViewerSubscription subscription([listener, mark] {
            if (listener) listener->OnEvent.Remove(mark);
        });
        Brasswick::Engine::Routine waiting = WaitForFlag(raised, 0.1f);
        co_yield std::move(waiting);
    }

    // 2. Trail on the point, the jump-start effect at the node.
    const auto* library = Brasswick::Libraries::VFXLibrary::Instance();
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> trail(MakeTrail(model.Get(), pointName));
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> jumpStart(
        library ? MakeEffect(library->jetpackJumpStart, model.Get()) : nullptr);
    SetBool(live.Get(), "Jetpack", false);
    // With a `duration` of 2, counted from here, the jump-start effect goes at 2 s, the blast
    // replaces the trail at 3 s, "Jetpack_End" drops at 4 s and the blast goes at 5 s.
    Brasswick::Engine::WaitForSeconds flight(duration);
    co_yield flight;

    // 3. Landing.
    if (jumpStart) Brasswick::Engine::GameObject::Destroy(jumpStart.Get());
    SetBool(live.Get(), "Jetpack_End", true);
    Brasswick::Engine::WaitForSeconds landing(1.0f);
    co_yield landing;

    // 4. The landing's blast; the trail goes.
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> blast(library ? MakeEffect(library->jetpackAOE, model.Get()) : nullptr);
    if (trail) Brasswick::Engine::GameObject::Destroy(trail.Get());
    Brasswick::Engine::WaitForSeconds settle(1.0f);
    co_yield settle;

    // 5-6.
    SetBool(live.Get(), "Jetpack_End", false);
    Brasswick::Engine::WaitForSeconds rest(1.0f);
    co_yield rest;
    if (blast) Brasswick::Engine::GameObject::Destroy(blast.Get());
}

} // namespace Cindral::Tools
