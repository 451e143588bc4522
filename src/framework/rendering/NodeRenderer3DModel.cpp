/*
 * Drives one animator and a set of rigid bodies that stay kinematic until the ragdoll takes over.
 * Initialize looks up both, and Start copies parameter values from another animator and gathers
 * the bodies again. Clip events enter through OnAnimationEvent, which passes them by function name
 * to the listeners, to a sound or to a content asset. ActivateRagdoll and ResetRagdoll switch
 * animator, flag and bodies together, and the ray methods push only the model's own bodies.
 */
#include "framework/rendering/NodeRenderer3DModel.h"

#include "framework/rendering/IAnimationEventObject.h"
#include "framework/sound/IFmodSoundObject.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/content/ContentAsset.h"
#include "platform/content/ContentRegistry.h"
#include "platform/core/Log.h"
#include "platform/util/Guid.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Ray.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "framework/sound/FmodExtensions.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace Brasswick::Rendering {

int NodeRenderer3DModel::AddOnAnimatorEvent(Listener listener)
{
    // Ids count up from 1 and are not reused after a removal, so an old id cannot remove a later
    // listener.
    const int id = nextId++;
    listeners.emplace_back(id, std::move(listener));
    return id;
}

void NodeRenderer3DModel::RemoveOnAnimatorEvent(int id)
{
    std::erase_if(listeners, [id](const auto& entry) { return entry.first == id; });
}

void NodeRenderer3DModel::RaiseAnimatorEvent(const std::string& eventName)
{
    const auto snapshot = listeners;  // a listener may unsubscribe itself
    // Changes made during the loop touch only the member list: a listener removed meanwhile still
    // gets this event, and one added waits for the next.
    for (const auto& [id, listener] : snapshot) {
        if (listener) listener(eventName);
    }
}

void NodeRenderer3DModel::LoadFields(const Engine::FieldReader& fields)
{
    disableTriggerSoundEvent = fields.GetBool("disableTriggerSoundEvent", disableTriggerSoundEvent);
}

void NodeRenderer3DModel::Initialize(NodeRenderer3D* renderer)
{
    NodeRenderer3DType::Initialize(renderer);
    animator = GetGameObject() ? GetGameObject()->GetComponent<Engine::Animator>() : nullptr;
    CollectRigidbodies();
}

void NodeRenderer3DModel::Start()
{
    NodeRenderer3DType::Start();
    Engine::Animator* source = cloneAnimatorParameter.Get();
    Engine::Animator* own = Animator();
    if (source && own) {
        // Triggers are one-shot requests, not state: they stay behind.
        for (const auto& parameter : source->Controller().Parameters()) {
            // Parameters this controller lacks are skipped, so the two controllers need not match.
            if (!own->HasParameter(parameter.name)) continue;
            switch (parameter.type) {
            case Engine::AnimatorParameterType::Bool: own->SetBool(parameter.name, source->GetBool(parameter.name)); break;
            case Engine::AnimatorParameterType::Int:
                own->SetInteger(parameter.name, source->GetInteger(parameter.name));
                break;
            case Engine::AnimatorParameterType::Float: own->SetFloat(parameter.name, source->GetFloat(parameter.name)); break;
            case Engine::AnimatorParameterType::Trigger: break;
            }
        }
    }
    // Rebuilds the list from Initialize, so bodies added below the object in between are included
    // and made kinematic too.
    CollectRigidbodies();
}

void NodeRenderer3DModel::CollectRigidbodies()
{
    rigidbodies.clear();
    if (const Engine::GameObject* object = GetGameObject()) {
        for (Engine::Rigidbody* body : object->GetComponentsInChildren<Engine::Rigidbody>(false)) {
            rigidbodies.emplace_back(body);
        }
    }
    // Kinematic bodies are not moved by forces, so the animated pose holds until ActivateRagdoll
    // frees them.
    SetBodiesKinematic(true);
}

void NodeRenderer3DModel::SetBodiesKinematic(bool kinematic)
{
    for (const auto& body : rigidbodies) {
        if (Engine::Rigidbody* live = body.Get()) live->SetKinematic(kinematic);
    }
}

std::vector<Engine::Rigidbody*> NodeRenderer3DModel::Rigidbodies() const
{
    std::vector<Engine::Rigidbody*> live;
    for (const auto& body : rigidbodies) {
        if (Engine::Rigidbody* alive = body.Get()) live.push_back(alive);
    }
    return live;
}

bool NodeRenderer3DModel::HasRagdoll() const
{
    // Counts live bodies only: once all of them are destroyed, ActivateRagdoll does nothing.
    return !Rigidbodies().empty();
}

bool NodeRenderer3DModel::IsOwnBody(const Engine::Rigidbody* body) const
{
    // The null test is needed because a handle whose body is gone also yields null, and a hit
    // without a rigid body would then match it.
    return body && std::any_of(rigidbodies.begin(), rigidbodies.end(), [body](const auto& own) { return own.Get() == body; });
}

Engine::Animator* NodeRenderer3DModel::Animator()
{
    if (!animator && GetGameObject()) animator = GetGameObject()->GetComponent<Engine::Animator>();
    return animator.Get();
}

void NodeRenderer3DModel::CloneAnimatorParameters(Engine::Animator* source)
{
    // Only stores the handle; Start does the copying, so this has to be called before Start to
    // have an effect.
    cloneAnimatorParameter = source;
}

void NodeRenderer3DModel::Play(std::string_view state)
{
    // Compares with the last name passed here, not with what the animator is showing: after
    // "Idle", "Run", "Run" the animator has received two calls.
    if (state == stateName) return;
    stateName = state;
    if (Engine::Animator* own = Animator()) own->Play(state);
}

void NodeRenderer3DModel::ActivateAnimator()
{
    // An enabled animator would pose the model against the freed bodies; ResetRagdoll is the way
    // back.
    if (ragdollActivated) return;
    if (Engine::Animator* own = Animator()) own->SetEnabled(true);
}

void NodeRenderer3DModel::PlaySoundAttached(std::string_view eventPath) const
{
    // Both sound routes, by asset and by clip event, end here, so the one flag silences both.
    if (disableTriggerSoundEvent) return;
    Cindral::Scene::FmodExtensions::SafePlayOneShotAttached(GetGameObject(), eventPath);
}

void NodeRenderer3DModel::TriggerSoundEvent(Engine::ContentAsset* object)
{
    // The cast yields null for a null object as well as for one of another type, so both are
    // ignored.
    if (auto* sound = dynamic_cast<Sound::IFmodSoundObject*>(object)) PlaySoundAttached(sound->GetFmodEventName());
}

void NodeRenderer3DModel::TriggerAnimationEvent(Engine::ContentAsset* object)
{
    if (auto* event = dynamic_cast<IAnimationEventObject*>(object)) event->Play();
}

void NodeRenderer3DModel::OnAnimationEvent(std::string_view function, std::string_view argument)
{
    if (function == "TriggerAnimatorEvent") {
        TriggerAnimatorEvent(std::string(argument));
    } else if (function == "TriggerSoundEvent") {
        PlaySoundAttached(argument);
    } else if (function == "TriggerAnimationEvent") {
        Engine::Guid guid;
        const Engine::ContentRegistry* content = Engine::ContentRegistry::Current();
        // Find runs only with a current registry and a parsed GUID; the shared pointer keeps the
        // asset alive while its event is played.
        std::shared_ptr<Engine::ContentAsset> asset =
            content && Engine::Guid::TryParse(argument, guid) ? content->Find(guid) : nullptr;
        if (!asset) {
            const Engine::GameObject* object = GetGameObject();
            Engine::Log::Error("Model " + (object ? "'" + object->Name() + "'" : std::string("(no object)")) +
                               ": animation event TriggerAnimationEvent names '" + std::string(argument) +
                               "', which is no loaded asset's GUID");
            return;
        }
        TriggerAnimationEvent(asset.get());
    }
}

void NodeRenderer3DModel::ActivateRagdoll()
{
    // Without bodies the animator has to stay on, or the model would freeze in its last pose.
    if (!HasRagdoll()) return;
    if (Engine::Animator* own = Animator()) own->SetEnabled(false);
    ragdollActivated = true;
    SetBodiesKinematic(false);
}

void NodeRenderer3DModel::ResetRagdoll()
{
    if (Engine::Animator* own = Animator()) own->SetEnabled(true);
    // Clearing the flag lets ActivateAnimator enable the animator again.
    ragdollActivated = false;
    SetBodiesKinematic(true);
}

std::optional<Engine::RaycastHit> NodeRenderer3DModel::FirstOwnHit(const Engine::Ray& ray) const
{
    // Goes through all hits, so a foreign collider in front does not shield the model's own
    // bodies.
    for (const Engine::RaycastHit& hit : Engine::Physics::RaycastAll(ray, kRayLength)) {
        if (IsOwnBody(hit.GetRigidbody())) return hit;
    }
    return std::nullopt;
}

void NodeRenderer3DModel::RayPush(const Engine::Ray& ray, float strength)
{
    // The body cannot be null here, since IsOwnBody rejects null. The direction is used as given,
    // so its length scales the impulse too.
    if (const auto hit = FirstOwnHit(ray)) hit->GetRigidbody()->AddImpulseAtPosition(ray.direction * strength, hit->point);
}

void NodeRenderer3DModel::RayExplosion(const Engine::Ray& ray, float strength)
{
    const auto hit = FirstOwnHit(ray);
    const glm::vec3 center = hit ? hit->point : ray.origin;
    // A degenerate direction moves nothing back rather than poisoning the bodies with NaN.
    const float length = glm::length(ray.direction);
    const glm::vec3 back = length > 0.0f && std::isfinite(length) ? ray.direction / length : glm::vec3(0.0f);
    // One unit back along the ray: direction (0,0,2) and a hit at (0,0,5) give a back of (0,0,1)
    // and a position of (0,0,4), so the blast pushes the struck body onward.
    const glm::vec3 position = center - back;
    for (Engine::Rigidbody* body : Rigidbodies()) body->AddExplosionImpulse(strength, position, kExplosionRadius);
}

} // namespace Brasswick::Rendering
