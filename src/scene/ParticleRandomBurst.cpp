/*
 * Runs an endless burst loop as a routine that lives from enable to disable. OnEnable looks up the
 * particle system and starts Bursts, which alternates waiting and playing, and OnDisable stops it
 * through the stored handle.
 */
#include "scene/ParticleRandomBurst.h"

#include "platform/core/PresentationRandom.h"
#include "platform/render/ParticleSystem.h"
#include "platform/routines/Routine.h"
#include "platform/routines/WaitForSeconds.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "scene/DecorationFields.h"

namespace Cindral::Scene {

using Random = Brasswick::Engine::PresentationRandom;

void ParticleRandomBurst::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    waitMin = fields.GetFloat("waitMin", waitMin);
    waitMax = fields.GetFloat("waitMax", waitMax);
}

void ParticleRandomBurst::OnEnable()
{
    part1Sys = GetGameObject()->GetComponent<Brasswick::Engine::ParticleSystem>();
    // Without a particle system no routine is started, so the component stays silent until a later
    // enable finds one.
    if (!part1Sys) {
        DecorationFields::WarnMissing(*GetGameObject(), "ParticleRandomBurst", "particle system");
        return;
    }
    routine = StartRoutine(Bursts());
}

void ParticleRandomBurst::OnDisable() { StopRoutine(routine); }

Brasswick::Engine::Routine ParticleRandomBurst::Bursts()
{
    // The first wait ignores waitMin and may be close to 0, which spreads out objects enabled
    // together.
    waitSeconds = Random::Range(0.0f, waitMax);
    Brasswick::Engine::WaitForSeconds first(waitSeconds);
    co_yield first;
    while (true) {
        // The reference is resolved anew each round; if the system is gone, the burst is skipped
        // and the loop goes on.
        if (Brasswick::Engine::ParticleSystem* system = part1Sys.Get()) system->Play();
        waitSeconds = Random::Range(waitMin, waitMax);
        Brasswick::Engine::WaitForSeconds next(waitSeconds);
        co_yield next;
    }
}

} // namespace Cindral::Scene
