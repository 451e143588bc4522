/*
 * Compares the particles' start heights with those of the frame before and plays a sound for each
 * unknown one. Awake finds the particle system, and LateUpdate then rebuilds the sorted list that
 * its next run searches.
 */
#include "vfx/ParticleGlitches.h"

#include "framework/sound/FmodExtensions.h"
#include "platform/core/Log.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"

#include <algorithm>

namespace Cindral::Dungeon::Effects {

void ParticleGlitches::Awake()
{
    partSystem = GetGameObject()->GetComponent<Brasswick::Engine::ParticleSystem>();
    oldParticles.clear();
    if (!partSystem) {
        Brasswick::Engine::Log::Warning("[ParticleGlitches] \"" + GetGameObject()->Name() +
                                        "\" has no particle system: its glitches stay silent");
    }
}

void ParticleGlitches::LateUpdate()
{
    Brasswick::Engine::ParticleSystem* system = partSystem.Get();
    if (!system) return;
    heights.clear();
    for (const Brasswick::Engine::Particle& particle : system->Particles()) {
        const float h = particle.startSize3D.y;
        heights.push_back(h);
        // Heights match only when exactly equal. If last frame held 0.2, another 0.2 is silent and
        // a 0.05 plays SMALL; two new particles of equal height both sound, because the list is
        // replaced after the loop.
        if (h < 0.001f || std::binary_search(oldParticles.begin(), oldParticles.end(), h)) continue;
        Cindral::Scene::FmodExtensions::SafePlayOneShotAttached(GetGameObject(), h < 0.125f ? SMALL : LARGE);
    }
    // Last frame's list also held zeros for its empty slots; they never match a sounding height.
    oldParticles.assign(heights.begin(), heights.end());
    std::sort(oldParticles.begin(), oldParticles.end());
}

} // namespace Cindral::Dungeon::Effects
