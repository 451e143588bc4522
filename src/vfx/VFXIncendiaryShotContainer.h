#pragma once

#include "framework/Delegates/Delegate.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/ObjectRef.h"
#include "vfx/VFX.h"
#include "vfx/VFXProjectile.h"
#include "vfx/VFXProjectileContainer.h"

#include <string>

namespace Cindral::Dungeon::Effects {

class VFXIncendiaryBullet;

// A shot that flies and bursts where it lands: the muzzle flash plays first where the weapon
// has one in the shot, the bullet leaves (the shot stops following the muzzle), and on its
// arrival the arrival and the completion are raised, then the hit explosion plays; the
// container goes when the explosion ends. A part gone before the chain reaches it is skipped;
// a bullet gone before it lands arrives at once. Content fields "bullet1", "barrelExplosion1"
// (the pistols only) and "hitExplosion1": paths of the parts below it, each required.
class VFXIncendiaryShotContainer : public VFXProjectileContainer {
public:
    enum Part { BULLET, BARREL, HIT, PARTS };
    struct Profile {
        // Per part: its field and the class it must hold; no name for a part the shot has not.
        Brasswick::Engine::ChildPath::Field parts[PARTS] = {};
    };

    Brasswick::Engine::ObjectRef<VFXIncendiaryBullet> bullet1;
    Brasswick::Engine::ObjectRef<VFX> barrelExplosion1;
    Brasswick::Engine::ObjectRef<VFX> hitExplosion1;

    void InitializeVfx() override;
    void SetDestination(glm::vec3 value) override;
    void Play() override;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    explicit VFXIncendiaryShotContainer(const Profile& profile) : profile(profile) {}
    void Update() override;
    // Right after the hit explosion starts: the weapon's own impact.
    virtual void Impact(VFX& /*hit*/) {}

private:
    void Shot();
    void OnProjectileDestinationReached(VFXProjectileHandle);
    void HitExplosionEnded(VFXHandle);
    void Land();
    void Leave();

    Profile profile;
    std::string paths[PARTS];
    bool fired = false;
    bool reached = false;
    bool done = false;
    Brasswick::Delegates::Delegate<VFXProjectileHandle> onReached;
    Brasswick::Delegates::Delegate<VFXHandle> onHitEnded;
};

} // namespace Cindral::Dungeon::Effects
