#pragma once

#include "framework/Delegates/Delegate.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/ObjectRef.h"
#include "vfx/HeldShake.h"
#include "vfx/VFXLumivellSnapshotHold.h"
#include "vfx/VFXProjectile.h"
#include "vfx/VFXProjectileContainer.h"

#include <string>

namespace Cindral::Dungeon::Effects {

class VFX;
class VFXTimedLaser;

// A timed laser shot: the muzzle part, a bolt stretched to the target at once, and a hit end at
// the target. Each weapon's container gives its chain:
//  - pistol: the charging glow, the muzzle and the bolt at Play (following stops); at the bolt's
//    arrival the shot arrives, the hit end plays and the shot completes; it leaves when the hit
//    end ends;
//  - flechette: muzzle, bolt and hit end at Play; arrival then completion at the bolt's arrival
//    (inside Play for a delay of 0 or less); it follows the muzzle for life and leaves when the
//    hit end ends;
//  - delayed: the muzzle at Play (following stops), the bolt 0.1 s later, then as the pistol;
//  - immediate: muzzle, bolt, arrival, hit end and completion inside Play; it leaves when the
//    bolt ends;
//  - sun-beam: the immediate chain under the data-net snapshot, with a held camera shake of 0.2
//    and the muzzle stopped when the bolt starts to fade; snapshot and shake are given back when
//    the bolt ends (or the shot is removed), and it leaves then.
// The container stop step changes nothing. A part gone before the chain reaches it is skipped;
// a bolt gone before its arrival makes the shot arrive and complete at once, so no lane waits.
// Content fields: the part paths its chain names ("barrelLoading" on the pistol, "barrel",
// "laser", "hitEnd"), each required.
class VFXTimedLaserContainer : public VFXProjectileContainer {
public:
    enum class Chain { Pistol, Flechette, Delayed, Immediate, SunBeam };
    enum Part { BARREL_LOADING, BARREL, LASER, HIT_END, PARTS };
    struct Profile {
        Chain chain = Chain::Pistol;
        // Per part: its field and the class it must hold; no name for a part the chain has not.
        Brasswick::Engine::ChildPath::Field parts[PARTS] = {};
    };

    Brasswick::Engine::ObjectRef<VFX> barrelLoading;
    Brasswick::Engine::ObjectRef<VFX> barrel;
    Brasswick::Engine::ObjectRef<VFXTimedLaser> laser;
    Brasswick::Engine::ObjectRef<VFX> hitEnd;

    void InitializeVfx() override;
    void SetDestination(glm::vec3 value) override;
    void Play() override;

    Chain GetChain() const { return profile.chain; }
    bool HasReached() const { return reached; }
    const VFXLumivellSnapshotHold& GetSnapshot() const { return snapshot; }
    const HeldShake& GetShake() const { return shake; }

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    explicit VFXTimedLaserContainer(const Profile& profile);
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    // The delayed bolt: plays it, listening for its arrival.
    void Laser();
    void LaserOnProjectileDestinationReached(VFXProjectileHandle);
    void HitEndOnEnded(VFXHandle);
    // Arrival, the hit end, completion, in the order of the chain.
    void Reach();
    void Leave();

    Profile profile;
    std::string paths[PARTS];
    VFXLumivellSnapshotHold snapshot;
    HeldShake shake;
    bool waitingArrival = false;
    bool waitingHitEnd = false;
    bool waitingBolt = false;
    bool reached = false;
    bool done = false;
    // Bound through the container's handle: a part's late event never reaches a container gone.
    Brasswick::Delegates::Delegate<VFXProjectileHandle> onReached;
    Brasswick::Delegates::Delegate<VFXHandle> onEnded;
};

} // namespace Cindral::Dungeon::Effects
