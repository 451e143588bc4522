#pragma once

#include "framework/rendering/INodeRenderer3DAnimable.h"
#include "framework/rendering/INodeRenderer3DGraphic.h"
#include "framework/rendering/NodeRenderer3DType.h"
#include "platform/animation/AnimationEventReceiver.h"
#include "platform/physics/RaycastHit.h"
#include "platform/scene/ObjectRef.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Brasswick::Engine {
class Animator;
class ContentAsset;
class Rigidbody;
struct Ray;
} // namespace Brasswick::Engine

namespace Brasswick::Rendering {

// The 3D model part of a node's renderer: drives the animation controller on its object,
// relays the clips' events (OnAnimatorEvent, by name) and turns the model's rigid bodies into
// a ragdoll and back. Content field: "disableTriggerSoundEvent" (bool).
class NodeRenderer3DModel : public NodeRenderer3DType,
                            public INodeRenderer3DGraphic,
                            public INodeRenderer3DAnimable,
                            public Engine::AnimationEventReceiver {
public:
    using Listener = std::function<void(const std::string& eventName)>;

    static constexpr float kRayLength = 100.0f;
    static constexpr float kExplosionRadius = 20.0f;

    bool disableTriggerSoundEvent = false;

    int AddOnAnimatorEvent(Listener listener);
    // Unknown ids are ignored.
    void RemoveOnAnimatorEvent(int id);
    std::size_t OnAnimatorEventCount() const { return listeners.size(); }
    // Relays one animation event to every listener.
    void RaiseAnimatorEvent(const std::string& eventName);

    // Base, then the controller on its object and its active rigid bodies, made kinematic.
    void Initialize(NodeRenderer3D* renderer) override;

    // The controller on its object, looked up again once the cached one is gone.
    Engine::Animator* Animator();
    // The controller whose bool, integer and float values this one takes at start.
    void CloneAnimatorParameters(Engine::Animator* source);
    // Plays the state on the controller, unless it is the state played last.
    void Play(std::string_view state) override;
    const std::string& StateName() const { return stateName; }
    // Enables the controller, unless the ragdoll is on.
    void ActivateAnimator();

    void TriggerAnimatorEvent(const std::string& eventName) { RaiseAnimatorEvent(eventName); }
    // Plays a sound asset's event once on the model, unless disableTriggerSoundEvent; other
    // objects are ignored.
    void TriggerSoundEvent(Engine::ContentAsset* object);
    // Plays an animation event object; other objects are ignored.
    void TriggerAnimationEvent(Engine::ContentAsset* object);
    // A clip's event, by its function name. A clip's events carry text only: a sound event
    // names its event path, an animation event the GUID of its content asset (an unreadable
    // GUID, or one no loaded asset has, is logged as an error and plays nothing).
    void OnAnimationEvent(std::string_view function, std::string_view argument) override;

    // Controller off, bodies free; nothing without bodies.
    void ActivateRagdoll();
    // Controller on, bodies kinematic.
    void ResetRagdoll();
    bool RagdollActivated() const { return ragdollActivated; }
    // An impulse along the ray at the first hit on one of the model's own bodies.
    void RayPush(const Engine::Ray& ray, float strength);
    // An explosion on every body from just before the first hit on one of them (or from
    // the ray's origin).
    void RayExplosion(const Engine::Ray& ray, float strength);
    bool HasRagdoll() const;
    // The live bodies.
    std::vector<Engine::Rigidbody*> Rigidbodies() const;

    void LoadFields(const Engine::FieldReader& fields) override;

protected:
    void Start() override;

private:
    void CollectRigidbodies();
    void SetBodiesKinematic(bool kinematic);
    bool IsOwnBody(const Engine::Rigidbody* body) const;
    // The first hit, in hit order, on one of the model's bodies.
    std::optional<Engine::RaycastHit> FirstOwnHit(const Engine::Ray& ray) const;
    void PlaySoundAttached(std::string_view eventPath) const;

    std::vector<std::pair<int, Listener>> listeners;
    int nextId = 1;
    Engine::ObjectRef<Engine::Animator> cloneAnimatorParameter;
    std::vector<Engine::ObjectRef<Engine::Rigidbody>> rigidbodies;
    bool ragdollActivated = false;
    Engine::ObjectRef<Engine::Animator> animator;
    std::string stateName;
};

} // namespace Brasswick::Rendering
