/*
 * Switches an animation's boolean on, makes an effect at the chosen moment, waits durationAfter
 * and switches the boolean off. The moment is set either by a delay or by a call from the listener
 * on the animator's object, which sets a flag that the routine waits on.
 */
#include "tools/AnimViewerEventSimpleWithFX.h"

#include "entities/Node.h"
#include "platform/animation/Animator.h"
#include "platform/core/Time.h"
#include "platform/routines/Routine.h"
#include "platform/routines/WaitForSeconds.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "tools/AnimViewerEventListener.h"
#include "tools/AnimViewerSubscription.h"

#include <memory>
#include <utility>

namespace Cindral::Tools {

AnimViewerEventSimpleWithFX::AnimViewerEventSimpleWithFX(std::string showName, std::string name, float durationBefore,
                                                         float durationAfter)
    : AnimViewerEvent(std::move(showName)), name(std::move(name)), durationBefore(durationBefore), durationAfter(durationAfter)
{
}

void AnimViewerEventSimpleWithFX::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    AnimViewerEvent::LoadFields(fields);
    name = fields.GetString("name", name);
    durationBefore = fields.GetFloat("durationBefore", durationBefore);
    durationAfter = fields.GetFloat("durationAfter", durationAfter);
    fx = fields.GetString("fx", fx);
    // An empty path is accepted; any other goes through RequireTemplate at load time, before the
    // event is played.
    if (!fx.empty()) fields.RequireTemplate("fx", fx);
    offset = fields.GetVec3("offset", offset);
    OnEvent = fields.GetBool("OnEvent", OnEvent);
}

std::vector<std::string> AnimViewerEventSimpleWithFX::GetNames() const
{
    return {name};
}

Brasswick::Engine::Routine AnimViewerEventSimpleWithFX::PlayEvent(Dungeon::Entities::Node* node,
                                                                  Brasswick::Engine::Animator* animator)
{
    const Brasswick::Engine::ObjectRef<Brasswick::Engine::Animator> live(animator);
    const Brasswick::Engine::ObjectRef<Dungeon::Entities::Node> model(node);
    SetBool(live.Get(), name, true);
    AnimViewerEventListener* listener = live ? live->GetGameObject()->GetComponent<AnimViewerEventListener>() : nullptr;
    // With OnEvent set but no listener, neither branch runs and the effect is made at once;
    // durationBefore isn't used as a substitute.
    if (OnEvent && listener) {
        // Shared between the delegate and the waiting routine, so the flag lives as long as either
        // holds it.
        auto raised = std::make_shared<bool>(false);
        const Brasswick::Delegates::Delegate<> mark([raised] { *raised = true; });
        listener->OnEvent.Add(mark);
        const Brasswick::Engine::ObjectRef<AnimViewerEventListener> heard(listener);
        // Ends with this block, so the delegate is removed before the effect is made, and also if
        // the routine is destroyed while it waits.
        AnimViewerSubscription subscription([heard, mark] {
            if (heard) heard->OnEvent.Remove(mark);
        });
        Brasswick::Engine::Routine waiting = WaitForFlag(raised, 0.1f);
        co_yield std::move(waiting);
    } else if (!OnEvent) {
        // With durationBefore 0.5 and durationAfter 1, the effect comes at about 0.5 s and the
        // boolean goes off at about 1.5 s.
        Brasswick::Engine::WaitForSeconds before(durationBefore);
        co_yield before;
    }
    MakeEffect(fx, model.Get(), offset);
    Brasswick::Engine::WaitForSeconds after(durationAfter);
    co_yield after;
    SetBool(live.Get(), name, false);
}

} // namespace Cindral::Tools
