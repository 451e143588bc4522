#pragma once

#include "platform/scene/ObjectRef.h"
#include "vfx/VFXProjectile.h"

#include <string>

namespace Brasswick::Engine {
class ParticleSystem;
}

namespace Cindral::Dungeon::Effects {

// A glowing shot that flies and lands: 0.3 s after its arrival its `bullet` particles (and,
// for the blasters, its `explosion` ones) are stopped and cleared, and it ends 2 s later.
// Content fields "bullet" and, where the shot has one, "explosion": paths of objects below it
// holding a particle system, each required.
class VFXIncendiaryBullet : public VFXProjectile {
public:
    static constexpr float HIDE_AFTER = 0.3f;
    static constexpr float END_AFTER_HIDE = 2.0f;

    Brasswick::Engine::ObjectRef<Brasswick::Engine::ParticleSystem> bullet;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::ParticleSystem> explosion;

    void ProjectileEnd() override;
    void HideBullet();

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    explicit VFXIncendiaryBullet(bool withExplosion) : withExplosion(withExplosion) {}
    void Awake() override;

private:
    bool withExplosion;
    std::string bulletPath;
    std::string explosionPath;
};

} // namespace Cindral::Dungeon::Effects
