#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

#include <vector>

namespace Brasswick::Engine {
class ParticleSystem;
}

namespace Cindral::Dungeon::Effects {

// Sounds each new glitch particle of the particle system on its object once, after the frame's
// updates: a small glitch under a start-size height of 0.125, a large one from there; heights
// under 0.001 stay silent. A particle is new when its height was not among last frame's.
class ParticleGlitches : public Brasswick::Engine::Component {
public:
    static constexpr const char* SMALL = "event:/SFX/Glitch/M_EXPLO_Glitch_Petits";
    static constexpr const char* LARGE = "event:/SFX/Glitch/M_EXPLO_Glitch_Larges";

    Brasswick::Engine::ParticleSystem* PartSystem() const { return partSystem.Get(); }

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    Brasswick::Engine::ObjectRef<Brasswick::Engine::ParticleSystem> partSystem;
    // Last frame's heights, sorted so each new particle is looked up rather than compared
    // with every one.
    std::vector<float> oldParticles;
    std::vector<float> heights;
};

} // namespace Cindral::Dungeon::Effects
