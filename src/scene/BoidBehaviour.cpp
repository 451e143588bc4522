/*
 * Steers one flock member per frame from what lies around it and from its controller's settings,
 * which it reads afresh each time, so a change to the controller reaches the whole flock at the
 * next Update. Update asks Speed for the pace and Direction for the wanted heading, turns part of
 * the way toward it, then steps forward along the turned heading. Both yield zero without a
 * controller, and Update then leaves the transform alone.
 */
#include "scene/BoidBehaviour.h"

#include "platform/animation/Animator.h"
#include "platform/core/PresentationRandom.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tweens/GradientNoise.h"
#include "scene/BoidController.h"
#include "scene/DecorationFields.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace Cindral::Scene {

namespace {

// Local axis a member flies along; headings are this axis turned by a rotation.
constexpr glm::vec3 kForward(0.0f, 0.0f, 1.0f);

// A zero (or nearly zero) vector stays zero instead of turning into NaN.
glm::vec3 SafeNormalize(glm::vec3 v)
{
    const float length = glm::length(v);
    return length > 1e-6f ? v / length : glm::vec3(0.0f);
}

} // namespace

// The result's length is the weight alone, as diff / d is a unit vector: with neighborDist 2, a
// neighbour 0.5 away pushes with 1 - 0.25 = 0.75. The clamp matters because a collider can touch
// the search sphere while its object's position lies outside it; the weight would then turn
// negative and pull. The negated test also catches a NaN distance.
glm::vec3 BoidBehaviour::Separation(glm::vec3 position, glm::vec3 neighbour, float neighborDist)
{
    const glm::vec3 diff = position - neighbour;
    const float d = glm::length(diff);
    if (d < kSamePoint || !(neighborDist > 0.0f)) return glm::vec3(0.0f);
    return diff * std::clamp(1.0f - d / neighborDist, 0.0f, 1.0f) / d;
}

void BoidBehaviour::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    animationSpeedVariation = fields.GetFloat("animationSpeedVariation", animationSpeedVariation);
}

void BoidBehaviour::Start()
{
    // Each member samples the noise at its own offset, so members sharing one controller do not
    // speed up and slow down together.
    noiseOffset = Brasswick::Engine::PresentationRandom::Value() * 10.0f;
    if (auto* animator = GetGameObject()->GetComponent<Brasswick::Engine::Animator>()) {
        // A variation of 0.2 gives playback speeds from 0.8 to 1.2.
        animator->SetSpeed(Brasswick::Engine::PresentationRandom::Range(-1.0f, 1.0f) * animationSpeedVariation + 1.0f);
    }
}

float BoidBehaviour::Speed(double time) const
{
    const BoidController* owner = controller.Get();
    if (!owner) return 0.0f;
    // Maps a noise value of 0..1 to -1..1. With velocity 6 and variation 0.5, a sample of 0.75
    // becomes 0.5 and the speed 6 x 1.25 = 7.5.
    const float noise = 2.0f * Brasswick::Engine::GradientNoise::At(static_cast<float>(time), noiseOffset) - 1.0f;
    return owner->velocity * (1.0f + noise * owner->velocityVariation);
}

glm::vec3 BoidBehaviour::Direction()
{
    const BoidController* owner = controller.Get();
    if (!owner) return glm::vec3(0.0f);
    const glm::vec3 p = GetTransform()->Position();
    const Brasswick::Engine::Transform* centre = owner->GetTransform();
    glm::vec3 separation(0.0f);
    // The controller seeds both sums as if it were one more neighbour, so a lone member still
    // follows it.
    glm::vec3 alignment = centre->Rotation() * kForward;
    glm::vec3 cohesion = centre->Position();

    nearby = Brasswick::Engine::Physics::OverlapSphere(p, owner->neighborDist, owner->searchLayer);
    const Brasswick::Engine::GameObject* self = GetGameObject();
    for (Brasswick::Engine::Collider* collider : nearby) {
        const Brasswick::Engine::GameObject* other = collider->GetGameObject();
        // The query can return the member's own collider. It adds nothing to the sums but stays in
        // the count, where it makes room for the controller's share: four hits including itself
        // give three neighbours plus the controller, divided by 4.
        if (other == self) continue;
        const Brasswick::Engine::Transform* at = &other->GetTransform();
        const glm::vec3 position = at->Position();
        separation += Separation(p, position, owner->neighborDist);
        alignment += at->Rotation() * kForward;
        cohesion += position;
    }
    // The member itself always counts, found or not.
    const float n = static_cast<float>(std::max<std::size_t>(nearby.size(), 1));
    alignment *= 1.0f / n;
    cohesion *= 1.0f / n;
    // Until here cohesion is an average position; this makes it a unit direction from the member.
    // Separation is summed, not averaged, so a crowd pushes harder than one neighbour.
    cohesion = SafeNormalize(cohesion - p);
    return separation + alignment + cohesion;
}

void BoidBehaviour::Update()
{
    const BoidController* owner = controller.Get();
    if (!owner) {
        if (!warned) {
            warned = true;
            DecorationFields::WarnMissing(*GetGameObject(), "BoidBehaviour", "controller");
        }
        return;
    }
    const float dt = Brasswick::Engine::Time::DeltaTime();
    Brasswick::Engine::Transform* transform = GetTransform();
    const glm::vec3 p = transform->Position();
    glm::quat rotation = transform->Rotation();
    const float speed = Speed(Brasswick::Engine::Time::TimeSinceStartup());

    const glm::vec3 direction = SafeNormalize(Direction());
    // When the pulls cancel out, the member keeps its heading, as no rotation can be built from a
    // zero vector.
    if (direction != glm::vec3(0.0f)) {
        const glm::quat target(kForward, direction);
        if (target != rotation) {
            // The exponential is the share of the old rotation that remains: with rotationCoeff 4
            // and dt 0.25 it is exp(-1), about 0.37, so 63 % of the turn is made. Shares multiply
            // over successive frames, which keeps the turn rate independent of the frame rate.
            rotation = glm::slerp(target, rotation, std::exp(-owner->rotationCoeff * dt));
            transform->SetRotation(rotation);
        }
    }
    transform->SetPosition(p + (rotation * kForward) * speed * dt);
}

} // namespace Cindral::Scene
