/*
 * Runs a model through a loop of animated, thrown apart and restored. Start puts it in the resting
 * state, Kill breaks it up and hands over to the BlinkShift routine, and that routine alone brings
 * it back. `canExplode` links them: Kill clears it and the routine sets it again as its last step,
 * so one cycle is running at a time.
 */
#include "tools/RagdollTest.h"

#include "platform/animation/Animator.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/routines/WaitForSeconds.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/tweens/Tween.h"
#include "platform/tweens/Tweens.h"

#include <memory>

namespace Cindral::Tools {

using Brasswick::Engine::Rigidbody;

void RagdollTest::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    explosionForce = fields.GetFloat("explosionForce", explosionForce);
    explosionPosition = fields.GetVec3("explosionPosition", explosionPosition);
    explosionRadius = fields.GetFloat("explosionRadius", explosionRadius);
    explodeOnClic = fields.GetBool("explodeOnClic", explodeOnClic);
}

void RagdollTest::Start()
{
    SetKinematic(true);
    // Until this runs the flag is false, so a Kill that comes before Start does nothing.
    canExplode = true;
}

void RagdollTest::Update()
{
    if (!explodeOnClic) return;
    const auto* input = Brasswick::Engine::InputSystem::Current();
    if (input && input->GetMouse().GetButtonUp(0)) Kill();
}

void RagdollTest::SetKinematic(bool value)
{
    for (Rigidbody* body : GetGameObject()->GetComponentsInChildren<Rigidbody>(true)) body->SetKinematic(value);
}

void RagdollTest::SetAnimatorEnabled(bool value)
{
    if (auto* animator = GetGameObject()->GetComponentInChildren<Brasswick::Engine::Animator>(true)) animator->SetEnabled(value);
}

void RagdollTest::Kill()
{
    if (!canExplode) return;
    // The animator goes off before the bodies are freed; left on, it would keep posing the same
    // parts the physics is moving.
    SetAnimatorEnabled(false);
    for (Rigidbody* body : GetGameObject()->GetComponentsInChildren<Rigidbody>(true)) {
        // Freed before the impulse, because a kinematic body does not respond to forces.
        body->SetKinematic(false);
        body->AddExplosionImpulse(explosionForce, explosionPosition, explosionRadius);
    }
    canExplode = false;
    StartRoutine(BlinkShift());
}

void RagdollTest::TweenBlinkShift(float to)
{
    using Brasswick::Engine::Material;
    for (auto* renderer : GetGameObject()->GetComponentsInChildren<Brasswick::Engine::Renderer>(true)) {
        for (const std::shared_ptr<Material>& material : renderer->Materials()) {
            if (!material) continue;
            // Both lambdas hold the shared pointer, so the material outlives the tween even if its
            // renderer goes away. The tween starts from the material's current value, so no start
            // value is passed.
            Brasswick::Engine::Tweens::To<float>([material] { return material->GetFloat(kBlinkShifting); },
                                                 [material](const float& at) { material->SetFloat(kBlinkShifting, at); }, to,
                                                 kFade)
                ->SetTarget(material.get());
        }
    }
}

Brasswick::Engine::Routine RagdollTest::BlinkShift()
{
    Brasswick::Engine::WaitForSeconds apart(kWaitBeforeFade);
    co_yield apart;
    TweenBlinkShift(0.0f);
    Brasswick::Engine::WaitForSeconds fading(kFade);
    co_yield fading;
    // The pose snaps back here, after the full fade time, while the model is faded out.
    SetAnimatorEnabled(true);
    SetKinematic(true);
    TweenBlinkShift(1.0f);
    // Set without waiting for the fade-in: a new kill is accepted about 3 s after the last (2 +
    // 1). Its own fade-out starts 2 s later, when the 1 s fade-in is over, so the two tweens do
    // not pull on one material together.
    canExplode = true;
}

} // namespace Cindral::Tools
