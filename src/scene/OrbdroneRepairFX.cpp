/*
 * Fires an animator trigger at random intervals and answers the resulting animation event with a
 * sound and particles. OnEnable starts the Waiting routine and OnDisable stops it; the routine
 * sets only the trigger, and the effect itself comes back through OnAnimationEvent. That keeps
 * sound and sparks on the clip's timing, not the timer's.
 */
#include "scene/OrbdroneRepairFX.h"

#include "framework/sound/FmodExtensions.h"
#include "platform/animation/Animator.h"
#include "platform/core/PresentationRandom.h"
#include "platform/render/ParticleSystem.h"
#include "platform/routines/Routine.h"
#include "platform/routines/WaitForSeconds.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "scene/DecorationFields.h"

namespace Cindral::Scene {

using Brasswick::Engine::ChildPath;
using Brasswick::Engine::ParticleSystem;
using Random = Brasswick::Engine::PresentationRandom;

void OrbdroneRepairFX::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    partPath = fields.GetString("partSys", partPath);
    waitMin = fields.GetFloat("waitMin", waitMin);
    waitMax = fields.GetFloat("waitMax", waitMax);
    useRandomSfx = fields.GetBool("useRandomSfx", useRandomSfx);
    sfx = fields.GetString("sfx", sfx);
    randomFmodEventSfx = fields.GetStringList("randomFmodEventSfx");
}

void OrbdroneRepairFX::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    ChildPath::Check<ParticleSystem>(fields, *GetGameObject(), "partSys", partPath, "ParticleSystem");
}

void OrbdroneRepairFX::Awake()
{
    // An empty path means the particle system on this very object; otherwise the path is followed
    // from it.
    partSys = partPath.empty() ? GetGameObject()->GetComponent<ParticleSystem>()
                               : ChildPath::Find<ParticleSystem>(*GetGameObject(), partPath);
    if (!partSys) DecorationFields::WarnMissing(*GetGameObject(), "OrbdroneRepairFX", "particle system");
}

void OrbdroneRepairFX::OnEnable()
{
    // Set before the routine starts, because its first wait subtracts it. Each enable therefore
    // gets a shortened first wait again.
    a = waitMin;
    anim = GetGameObject()->GetComponent<Brasswick::Engine::Animator>();
    if (!anim) DecorationFields::WarnMissing(*GetGameObject(), "OrbdroneRepairFX", "animator");
    routine = StartRoutine(Waiting());
}

// The routine loops without an exit, so this stop is what ends it; the handle must be the one from
// the latest enable.
void OrbdroneRepairFX::OnDisable() { StopRoutine(routine); }

Brasswick::Engine::Routine OrbdroneRepairFX::Waiting()
{
    while (true) {
        // With 3 and 10, a first draw of 5 waits 5 - 3 = 2 seconds. After `a` is cleared below,
        // the same draw waits the full 5.
        const float seconds = Random::Range(waitMin, waitMax) - a;
        Brasswick::Engine::WaitForSeconds wait(seconds);
        co_yield wait;
        // The animator is fetched after the wait, since it may have gone in the meantime; the loop
        // then simply keeps waiting.
        if (Brasswick::Engine::Animator* animator = anim.Get()) animator->SetTrigger(kTrigger);
        a = 0.0f;
    }
}

void OrbdroneRepairFX::RepairFX()
{
    if (useRandomSfx) {
        // An empty list plays no sound, and `sfx` isn't used in its place; the particles still
        // play.
        if (!randomFmodEventSfx.empty()) {
            // The upper bound is exclusive: three events give an index of 0, 1 or 2. The empty
            // test above keeps the range from being empty.
            const int pick = Random::Range(0, static_cast<int>(randomFmodEventSfx.size()));
            FmodExtensions::SafePlayOneShotAttached(GetGameObject(), randomFmodEventSfx[static_cast<std::size_t>(pick)]);
        }
    } else {
        FmodExtensions::SafePlayOneShotAttached(GetGameObject(), sfx);
    }
    if (ParticleSystem* system = partSys.Get()) system->Play();
}

void OrbdroneRepairFX::OnAnimationEvent(std::string_view /*function*/, std::string_view argument)
{
    // The effect is chosen by the event's argument, and the function name is ignored; other
    // arguments do nothing.
    if (argument == "RepairFX") RepairFX();
}

} // namespace Cindral::Scene
