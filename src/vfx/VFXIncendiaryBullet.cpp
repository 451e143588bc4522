/*
 * Finds the bullet's particle systems from content paths and, once the flight is over, winds the
 * shot down in two delayed steps. ProjectileEnd() schedules HideBullet(), which schedules the end
 * itself. The withExplosion flag, fixed at construction, decides whether the second system is
 * loaded, checked and looked up.
 */
#include "vfx/VFXIncendiaryBullet.h"

#include "framework/Utils/TimeManager.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"

namespace Cindral::Dungeon::Effects {

using Brasswick::Engine::ChildPath;
using Brasswick::Engine::ParticleSystem;

void VFXIncendiaryBullet::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    VFXProjectile::LoadFields(fields);
    bulletPath = fields.GetString("bullet", bulletPath);
    if (withExplosion) explosionPath = fields.GetString("explosion", explosionPath);
}

void VFXIncendiaryBullet::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    VFXProjectile::CheckFieldPaths(fields);
    const auto check = [&](const char* field, const std::string& path) {
        if (path.empty()) {
            fields.Fail(field, "names no particle system; the shot needs it");
            return;
        }
        ChildPath::Check<ParticleSystem>(fields, *GetGameObject(), field, path, "ParticleSystem");
    };
    check("bullet", bulletPath);
    if (withExplosion) check("explosion", explosionPath);
}

void VFXIncendiaryBullet::Awake()
{
    // Both references are set before the base Awake() runs, so whatever it starts already finds
    // them.
    bullet = ChildPath::Find<ParticleSystem>(*GetGameObject(), bulletPath);
    if (withExplosion) explosion = ChildPath::Find<ParticleSystem>(*GetGameObject(), explosionPath);
    VFXProjectile::Awake();
}

void VFXIncendiaryBullet::ProjectileEnd()
{
    // The delay holds a reference instead of a bare this: a shot destroyed within the 0.3 s is
    // simply not hidden.
    Brasswick::Utils::TimeManager::Delay(HIDE_AFTER, [self = Brasswick::Engine::ObjectRef<VFXIncendiaryBullet>(this)] {
        if (VFXIncendiaryBullet* shot = self.Get()) shot->HideBullet();
    });
}

void VFXIncendiaryBullet::HideBullet()
{
    // Without an explosion, or with a system already destroyed, the entry is null and skipped.
    for (ParticleSystem* system : {bullet.Get(), explosion.Get()}) {
        if (!system) continue;
        system->Stop(false, ParticleSystem::StopBehavior::StopEmittingAndClear);
        system->Clear(false);
    }
    // Captures the state, not this, so the call needs no live shot. The end comes 0.3 + 2.0 = 2.3
    // s after ProjectileEnd().
    Brasswick::Utils::TimeManager::Delay(END_AFTER_HIDE, [state = GetState()] { EndOn(state); });
}

} // namespace Cindral::Dungeon::Effects
