#pragma once

#include "framework/Delegates/Delegate.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/ObjectRef.h"
#include "vfx/VFX.h"
#include "vfx/VFXLumivellSnapshotHold.h"
#include "vfx/VFXProjectile.h"
#include "vfx/VFXProjectileContainer.h"

#include <string>

namespace Cindral::Dungeon::Effects {

class VFXBallBullet;

// A ball weapon's shot: it holds the data-net snapshot from Play (2 s fade-in) until it goes;
// the charging glow and the barrel flash play, the ball leaves when the barrel ends (1.1 s)
// and the shot stops following the muzzle; the arrival is the ball's, and the completion
// comes when the ball destroys itself (0.3 s later): the snapshot is released (1 s fade-out)
// and the container goes. A part gone before the chain reaches it is skipped; without its ball
// the shot arrives, completes and goes at once. Content fields "bullet1", "anticipation",
// "barrel": paths of the parts below it, each required.
class VFXBallContainer : public VFXProjectileContainer {
public:
    static constexpr float SNAPSHOT_FADE_IN = 2.0f;
    static constexpr float SNAPSHOT_FADE_OUT = 1.0f;
    enum Part { BULLET, ANTICIPATION, BARREL, PARTS };

    Brasswick::Engine::ObjectRef<VFXBallBullet> bullet1;
    Brasswick::Engine::ObjectRef<VFX> anticipation;
    Brasswick::Engine::ObjectRef<VFX> barrel;

    void InitializeVfx() override;
    void SetDestination(glm::vec3 value) override;
    void Play() override;

    const VFXLumivellSnapshotHold& GetSnapshot() const { return snapshot; }

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    using Parts = Brasswick::Engine::ChildPath::Field[PARTS];
    explicit VFXBallContainer(const Parts& table);
    void Update() override;

private:
    void Shot();
    void BarrelOnOnEnded(VFXHandle);
    void OnProjectileDestinationReached(VFXProjectileHandle);
    void Bullet1OnOnDestroyed(VFXHandle);
    void Reach();
    void Finish();

    Brasswick::Engine::ChildPath::Field table[PARTS];
    std::string paths[PARTS];
    VFXLumivellSnapshotHold snapshot;
    bool charging = false;
    bool fired = false;
    bool reached = false;
    bool done = false;
    Brasswick::Delegates::Delegate<VFXHandle> onBarrelEnded;
    Brasswick::Delegates::Delegate<VFXProjectileHandle> onReached;
    Brasswick::Delegates::Delegate<VFXHandle> onBulletDestroyed;
};

} // namespace Cindral::Dungeon::Effects
