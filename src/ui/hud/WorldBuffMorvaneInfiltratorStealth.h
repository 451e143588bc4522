#pragma once

#include "platform/scene/ObjectRef.h"
#include "ui/hud/WorldBuffObject.h"

#include <string>

namespace Brasswick::Engine {
class ParticleSystem;
}

namespace Cindral::Dungeon::UI {

// The infiltrator's stealth haze: a sound as it comes, particles that fade out before it goes.
// Content field: "partSystem" (child path of the particle system; unset: warned once).
class WorldBuffMorvaneInfiltratorStealth : public WorldBuffObject {
public:
    static constexpr const char* SOUND = "event:/SFX/M_Sfx_INTANGIBLEsurPERSO";
    static constexpr float FADE_SECONDS = 1.0f;

    void Refresh() override {}
    void Show() override;
    // Emission stops at once; the object goes 1 s later.
    void Hide() override;

    Brasswick::Engine::ParticleSystem* Particles() const { return partSystem.Get(); }

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    void Awake() override;

private:
    std::string particlesPath;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::ParticleSystem> partSystem;
};

} // namespace Cindral::Dungeon::UI
