/*
 * Runs a dissolve and, on a model with NodeVexilSorveth, places a trigger and a wait for the
 * animation's event before and after it. PlayEvent stores the listener in eventListener, which
 * WaitForEvent then reads, so it must be set before the first wait. Other models get the dissolve
 * and the closing 0.4 s.
 */
#include "tools/AnimViewerEventSorvethBlinkShift.h"

#include "entities/Node.h"
#include "entities/NodeVexilSorveth.h"
#include "platform/animation/Animator.h"
#include "platform/routines/Routine.h"
#include "platform/routines/WaitForSeconds.h"
#include "platform/routines/WaitWhile.h"
#include "platform/scene/GameObject.h"
#include "tools/AnimViewerEventListener.h"
#include "tools/AnimViewerSubscription.h"

#include <memory>
#include <utility>

namespace Cindral::Tools {

AnimViewerEventSorvethBlinkShift::AnimViewerEventSorvethBlinkShift(std::string showName)
    : AnimViewerEvent(std::move(showName))
{
}

std::vector<std::string> AnimViewerEventSorvethBlinkShift::GetNames() const
{
    return {"BlinkShift"};
}

Brasswick::Engine::Routine AnimViewerEventSorvethBlinkShift::WaitForEvent()
{
    const Brasswick::Engine::ObjectRef<AnimViewerEventListener> listener = eventListener;
    if (!listener) co_return;
    // A new flag for each call, so the signal that ended the first wait can't end the second.
    auto waiting = std::make_shared<bool>(true);
    listener->SetEvent([waiting] { *waiting = false; });
    // Clears the handler when this routine ends or is destroyed half way.
    AnimViewerSubscription subscription([listener] {
        if (listener) listener->Clear();
    });
    // Also ends when the listener is destroyed, as nothing could lower the flag then and the wait
    // would never finish.
    Brasswick::Engine::WaitWhile raised([waiting, listener] { return *waiting && listener; });
    co_yield raised;
}

Brasswick::Engine::Routine AnimViewerEventSorvethBlinkShift::PlayEvent(Dungeon::Entities::Node* node,
                                                                       Brasswick::Engine::Animator* animator)
{
    const Brasswick::Engine::ObjectRef<Brasswick::Engine::Animator> live(animator);
    const Brasswick::Engine::ObjectRef<Dungeon::Entities::Node> model(node);
    eventListener = live ? live->GetGameObject()->GetComponent<AnimViewerEventListener>() : nullptr;
    const bool sorveth = model && model->GetGameObject()->GetComponent<Dungeon::Entities::NodeVexilSorveth>();
    if (sorveth && live) {
        live->SetTrigger("BlinkShift");
        Brasswick::Engine::Routine heard = WaitForEvent();
        co_yield std::move(heard);
    }
    Brasswick::Engine::Routine dissolve = Dissolve(model.Get());
    co_yield std::move(dissolve);
    // The type was settled before the waits, but the animator is tested again, since it may have
    // gone during the dissolve.
    if (sorveth && live) {
        live->SetTrigger("BlinkShift_End");
        Brasswick::Engine::Routine heard = WaitForEvent();
        co_yield std::move(heard);
    }
    Brasswick::Engine::WaitForSeconds rest(0.4f);
    co_yield rest;
}

} // namespace Cindral::Tools
