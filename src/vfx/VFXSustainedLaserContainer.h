#pragma once

#include "framework/Delegates/Delegate.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/ObjectRef.h"
#include "vfx/VFXLumivellSnapshotHold.h"
#include "vfx/VFXProjectile.h"
#include "vfx/VFXProjectileContainer.h"

#include <string>

namespace Cindral::Dungeon::Effects {

class VFX;
class VFXSustainedLaser;

// A sustained laser shot: the barrel flashes, the beam springs to the target (its growth is
// the arrival, where the hit explosion plays), holds, and collapses (the completion: the
// barrel and hit stop emitting and go 0.3 s and 1 s later); the container destroys itself when
// the beam has ended. Each weapon's container gives its chain:
//  - charged: a charging glow plays first; the shot fires when it ends (it follows the muzzle
//    until then);
//  - early completion: the completion comes with the arrival, and it follows the muzzle for
//    its whole life;
//  - torsion: no barrel is placed or played, the data-net snapshot is held from Play to the
//    beam's end, and the hit is the attack's own container;
//  - ray: a charging glow of a fixed 1.2 s, then the beam with arrival and completion at once;
//  - overload: a bare beam that follows the shooter for its life.
// The container stop step changes nothing. A part gone from the template copy before the chain
// reaches it is skipped; when it is the beam, the shot still arrives, completes and leaves.
// Content fields: the part paths its chain names ("barrelLoading", "barrel", "laser",
// "hitExplosion", or the same with a "1" on the heavy shredder), each required.
class VFXSustainedLaserContainer : public VFXProjectileContainer {
public:
    enum class Chain { Sustained, Charged, EarlyCompletion, Torsion, Ray, Overload };
    enum Part { BARREL_LOADING, BARREL, LASER, HIT_EXPLOSION, PARTS };
    struct Profile {
        Chain chain = Chain::Sustained;
        // Per part: its field and the class it must hold; no name for a part the chain has not.
        Brasswick::Engine::ChildPath::Field parts[PARTS] = {};
    };

    Brasswick::Engine::ObjectRef<VFX> barrelLoading;
    Brasswick::Engine::ObjectRef<VFX> barrel;
    Brasswick::Engine::ObjectRef<VFXSustainedLaser> laser;
    Brasswick::Engine::ObjectRef<VFX> hitExplosion;

    void InitializeVfx() override;
    void SetDestination(glm::vec3 value) override;
    void Play() override;

    Chain GetChain() const { return profile.chain; }
    // From Play until the container leaves.
    bool IsPlaying() const { return playing && !done; }
    // Once the shot has reached its target.
    bool HasReached() const { return reached; }
    const VFXLumivellSnapshotHold& GetSnapshot() const { return snapshot; }

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    explicit VFXSustainedLaserContainer(const Profile& profile);
    void Update() override;

private:
    // The shot leaves the charge: barrel, beam, and (but for the ray) its listeners.
    void Fire();
    void BarrelLoadingEnd(VFXHandle);
    void LaserDestinationReach(VFXProjectileHandle);
    void LaserStop(VFXProjectileHandle);
    void LaserEnded(VFXHandle);
    void Unsubscribe();
    // The beam gone before its end: what the chain still owes, then away.
    void BeamLost();
    void Reach();
    void Complete();

    Profile profile;
    std::string paths[PARTS];
    VFXLumivellSnapshotHold snapshot;
    bool playing = false;
    bool charging = false;
    bool fired = false;
    bool reached = false;
    bool completed = false;
    bool done = false;
    // Bound through the container's handle: a part's late event never reaches a container gone.
    Brasswick::Delegates::Delegate<VFXHandle> onBarrelLoadingEnd;
    Brasswick::Delegates::Delegate<VFXProjectileHandle> onReach;
    Brasswick::Delegates::Delegate<VFXProjectileHandle> onStop;
    Brasswick::Delegates::Delegate<VFXHandle> onEnded;
};

} // namespace Cindral::Dungeon::Effects
