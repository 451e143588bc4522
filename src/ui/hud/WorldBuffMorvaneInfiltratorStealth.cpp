/*
 * Plays a sound when the haze appears and delays its destruction so that the particles can die
 * out. Awake finds the particle system from the loaded path, Show goes through the base class, and
 * Hide stops emission before it schedules the base class's Hide.
 */
#include "ui/hud/WorldBuffMorvaneInfiltratorStealth.h"

#include "framework/Utils/TimeManager.h"
#include "framework/sound/FmodExtensions.h"
#include "platform/core/Log.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"

namespace Cindral::Dungeon::UI {

using namespace Brasswick::Engine;

void WorldBuffMorvaneInfiltratorStealth::LoadFields(const FieldReader& fields)
{
    particlesPath = fields.GetString("partSystem", particlesPath);
}

void WorldBuffMorvaneInfiltratorStealth::CheckFieldPaths(const FieldReader& fields) const
{
    ChildPath::Check<ParticleSystem>(fields, *GetGameObject(), "partSystem", particlesPath, "particle system");
}

void WorldBuffMorvaneInfiltratorStealth::Awake()
{
    partSystem = ChildPath::Find<ParticleSystem>(*GetGameObject(), particlesPath);
    if (!partSystem) {
        Log::Warning("[WorldBuffMorvaneInfiltratorStealth] '" + GetGameObject()->Name() +
                     "' has no partSystem: no particles are stopped");
    }
}

void WorldBuffMorvaneInfiltratorStealth::Show()
{
    WorldBuffObject::Show();
    Cindral::Scene::FmodExtensions::SafePlayOneShotAttached(GetGameObject(), SOUND);
}

void WorldBuffMorvaneInfiltratorStealth::Hide()
{
    // Only emission stops; particles already alive play on, which is why the object has to stay
    // for the delay.
    if (ParticleSystem* particles = partSystem.Get()) particles->Stop(true, ParticleSystem::StopBehavior::StopEmitting);
    if (!Brasswick::Utils::TimeManager::instance) {
        // Without the timer service the delayed end would never come: go at once.
        WorldBuffObject::Hide();
        return;
    }
    // The weak reference covers an object destroyed by other means during the wait: the callback
    // then does nothing.
    Brasswick::Utils::TimeManager::Delay(FADE_SECONDS, [self = ObjectRef<WorldBuffMorvaneInfiltratorStealth>(this)] {
        // The qualified name skips virtual dispatch. A plain Hide call would enter this override
        // again and start another delay, so the object would never be destroyed.
        if (WorldBuffMorvaneInfiltratorStealth* live = self.Get()) live->WorldBuffObject::Hide();
    });
}

} // namespace Cindral::Dungeon::UI
