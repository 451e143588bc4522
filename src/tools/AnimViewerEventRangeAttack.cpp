/*
 * Plays a ranged attack as one routine: the begin bool goes up, a named event from the model or a
 * timeout releases the shot, the effect is placed, played and optionally waited for, and the end
 * bool is then held for `duration`. Callbacks write to shared flags and ids instead of the
 * routine's locals, and subscriptions take those callbacks back once their step is over. A
 * subclass can add its own step right after the effect starts by overriding OnStartVFX.
 */
#include "tools/AnimViewerEventRangeAttack.h"

#include "entities/Node.h"
#include "framework/rendering/NodeRenderer3D.h"
#include "platform/animation/Animator.h"
#include "platform/core/Time.h"
#include "platform/routines/Routine.h"
#include "platform/routines/WaitForSeconds.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "tools/AnimViewerSubscription.h"
#include "vfx/VFXContainer.h"
#include "vfx/VFXProjectileContainer.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <utility>

namespace Cindral::Tools {

AnimViewerEventRangeAttack::AnimViewerEventRangeAttack(std::string showName, std::string nameBegin, float duration,
                                                       std::string nameEnd)
    : AnimViewerEvent(std::move(showName)), nameBegin(std::move(nameBegin)), duration(duration), nameEnd(std::move(nameEnd))
{
}

void AnimViewerEventRangeAttack::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    AnimViewerEvent::LoadFields(fields);
    nameBegin = fields.GetString("nameBegin", nameBegin);
    duration = fields.GetFloat("duration", duration);
    pauseAnimator = fields.GetFloat("pauseAnimator", pauseAnimator);
    pauseAnimatorBefore = fields.GetFloat("pauseAnimatorBefore", pauseAnimatorBefore);
    nameEnd = fields.GetString("nameEnd", nameEnd);
    fxDestination = fields.GetVec3("fxDestination", fxDestination);
    FXprefab = fields.GetString("FXprefab", FXprefab);
    // An empty path is allowed and means no effect: PlayEvent then goes from the begin animation
    // straight to the end animation.
    if (!FXprefab.empty()) fields.RequireTemplate("FXprefab", FXprefab);
    point_name = fields.GetString("point_name", point_name);
    waitForEvent = fields.GetBool("waitForEvent", waitForEvent);
    // The value may be the name or its number, so "COMPLETED" and 1 give the same result. A field
    // that is not stored keeps the current setting, and anything else is reported as an error on
    // this field.
    if (fields.Has("eventToWait")) {
        const nlohmann::json& value = fields.Json().at("eventToWait");
        if (value == "DESTROY" || value == 0) {
            eventToWait = EVENT_TYPE::DESTROY;
        } else if (value == "COMPLETED" || value == 1) {
            eventToWait = EVENT_TYPE::COMPLETED;
        } else {
            fields.Fail("eventToWait", "expected DESTROY or COMPLETED");
        }
    }
}

std::vector<std::string> AnimViewerEventRangeAttack::GetNames() const
{
    return {nameBegin, nameEnd};
}

Brasswick::Engine::Routine AnimViewerEventRangeAttack::OnStartVFX(Dungeon::Entities::Node*)
{
    // Makes this a routine that finishes at once, so PlayEvent can yield it whether or not a
    // subclass overrides it.
    co_return;
}

Brasswick::Engine::Routine AnimViewerEventRangeAttack::PlayEvent(Dungeon::Entities::Node* node,
                                                                 Brasswick::Engine::Animator* animator)
{
    const Brasswick::Engine::ObjectRef<Brasswick::Engine::Animator> live(animator);
    const Brasswick::Engine::ObjectRef<Dungeon::Entities::Node> model(node);
    SetBool(live.Get(), nameBegin, true);

    // 1-2. The model's first named event starts the attack; without one it starts after about 1 s.
    auto started = std::make_shared<bool>(false);
    AnimViewerSubscription named;
    if (model) {
        // The handler needs its own id to remove itself, but the id is known only once
        // registration returns. Both sides therefore share this int, which is filled in
        // afterwards.
        auto id = std::make_shared<int>(0);
        *id = model->AddOnEventTriggered([started, id, model](const std::string&) {
            *started = true;
            if (model) model->RemoveOnEventTriggered(*id);
        });
        named = AnimViewerSubscription([model, id] {
            if (model) model->RemoveOnEventTriggered(*id);
        });
    }
    const double waitStart = Brasswick::Engine::Time::TimeSinceStartup();
    // Polled in steps of 0.01 s; the first check that finds more than 1.0 s gone lets the attack
    // go on without an event.
    while (!*started && Brasswick::Engine::Time::TimeSinceStartup() - waitStart <= 1.0) {
        Brasswick::Engine::WaitForSeconds step(0.01f);
        co_yield step;
    }
    // Ended here and not at the end of the routine, because `started` is used again below for the
    // effect's end and a late model event would set it too early.
    named.End();

    // 3. The animator may hold still before the shot.
    if (pauseAnimatorBefore > 0.0f && live) {
        live->SetEnabled(false);
        Brasswick::Engine::WaitForSeconds pause(pauseAnimatorBefore);
        co_yield pause;
        // The animator can be destroyed during the pause, so it is tested again before it is
        // switched back on.
        if (live) live->SetEnabled(true);
    }

    // 4. The shot, from the model's point to the destination; the event waits for its end.
    Brasswick::Engine::GameObject* made = FXprefab.empty() ? nullptr : Spawn(FXprefab, nullptr);
    auto* container = made ? made->GetComponent<Dungeon::Effects::VFXContainer>() : nullptr;
    // An object without a container can be neither played nor waited for, so it is not left in the
    // scene.
    if (made && !container) Brasswick::Engine::GameObject::Destroy(made);
    if (container) {
        // Stored before OnStartVFX runs, so an override can reach the effect through the event.
        vfx = container;
        made->GetTransform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        Brasswick::Rendering::NodeRenderer3D* renderer = model ? model->GetNodeRenderer() : nullptr;
        Brasswick::Engine::Transform* point = renderer ? renderer->GetPoint(point_name) : nullptr;
        // A missing renderer or an unknown point name falls back to the model's own transform.
        if (!point && model) point = &model->GetGameObject()->GetTransform();
        if (point) container->SetPosition(point, fxDestination);
        if (auto* projectile = dynamic_cast<Dungeon::Effects::VFXProjectileContainer*>(container)) {
            projectile->SetDestination(fxDestination);
        }
        container->Play();
        Brasswick::Engine::Routine starting = OnStartVFX(model.Get());
        co_yield std::move(starting);

        *started = false;
        // The events live in this shared block rather than in the container, so they can still be
        // listened to and unsubscribed from once the container is destroyed.
        const std::shared_ptr<Dungeon::Effects::VFXContainer::Shared> shared = container->GetShared();
        const Brasswick::Delegates::Delegate<> mark([started] { *started = true; });
        Brasswick::Delegates::Event<>& ending =
            eventToWait == EVENT_TYPE::DESTROY ? shared->onDestroyed : shared->onCompleted;
        ending.Add(mark);
        // `which` is a copy, so the mark is removed from the event it was added to even if
        // `eventToWait` is changed during the wait.
        AnimViewerSubscription ended([shared, mark, which = eventToWait] {
            (which == EVENT_TYPE::DESTROY ? shared->onDestroyed : shared->onCompleted).Remove(mark);
        });
        // When this is off, the subscription ends at once and the end animation starts while the
        // effect is still playing.
        if (waitForEvent) {
            Brasswick::Engine::Routine waiting = WaitForFlag(started, 0.01f);
            co_yield std::move(waiting);
        }
    }

    // 5-6. The end animation.
    SetBool(live.Get(), nameBegin, false);
    // This pause falls between the two bools: with `pauseAnimator` 0.5 and `duration` 2, the end
    // bool goes up 0.5 s after the begin bool drops and is cleared 2 s later.
    if (pauseAnimator > 0.0f && live) {
        live->SetEnabled(false);
        Brasswick::Engine::WaitForSeconds pause(pauseAnimator);
        co_yield pause;
        if (live) live->SetEnabled(true);
    }
    SetBool(live.Get(), nameEnd, true);
    Brasswick::Engine::WaitForSeconds end(duration);
    co_yield end;
    SetBool(live.Get(), nameEnd, false);
}

} // namespace Cindral::Tools
