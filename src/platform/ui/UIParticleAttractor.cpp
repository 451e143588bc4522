/*
 * Hands the target and strength to the particle emitters found under its object, once at Start and
 * again at each SetTarget; a change of strength in between waits for the next of these calls.
 */
#include "platform/ui/UIParticleAttractor.h"

#include "platform/render/ParticleSystem.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Brasswick::Engine {

void UIParticleAttractor::SetTarget(Transform* value)
{
    target = ObjectRef<Transform>(value);
    Apply();
}

void UIParticleAttractor::LoadFields(const FieldReader& fields)
{
    strength = fields.GetFloat("strength", strength);
}

void UIParticleAttractor::Start()
{
    Apply();
}

void UIParticleAttractor::Apply()
{
    Transform* aimed = target.Get();
    for (ParticleSystem* emitter : GetGameObject()->GetComponentsInChildren<ParticleSystem>(true)) {
        // With no target the strength sent is zero.
        emitter->SetAttractor(aimed, aimed ? strength : 0.0f);
    }
}

} // namespace Brasswick::Engine
