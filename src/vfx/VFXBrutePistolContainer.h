#pragma once

#include "framework/Delegates/Delegate.h"
#include "platform/scene/ObjectRef.h"
#include "vfx/VFX.h"
#include "vfx/VFXProjectile.h"
#include "vfx/VFXProjectileContainer.h"

#include <string>

namespace Cindral::Dungeon::Effects {

class VFXBrutePistolBullet;

// The brute pistol's burst of four: each slug lands on its own point scattered within
// `impactAreaRange` of the target, the shots leaving 0, 0.3, 0.6 and 0.9 s after Play, each with
// its own muzzle flash. Every arrival is raised (four per burst), plays its hit explosion,
// switches the slug's children off and, in a battle, gives the camera a 0.3 shake; the fourth
// also completes, and the container goes when its explosion ends. A slug gone before it lands
// arrives at once. Content fields "bullet1".."bullet4", "barrelExplosion1".."barrelExplosion4",
// "hitExplosion1".."hitExplosion4" (paths of the parts below it, each required) and
// "impactAreaRange" (world units; a negative or non-finite one is an error and reads 0).
class VFXBrutePistolContainer : public VFXProjectileContainer {
public:
    static constexpr int SHOTS = 4;
    static constexpr float SHOT_INTERVAL = 0.3f;
    static constexpr float SHAKE = 0.3f;

    Brasswick::Engine::ObjectRef<VFXBrutePistolBullet> bullets[SHOTS];
    Brasswick::Engine::ObjectRef<VFX> barrelExplosions[SHOTS];
    Brasswick::Engine::ObjectRef<VFX> hitExplosions[SHOTS];
    float impactAreaRange = 0.0f;

    void InitializeVfx() override;
    void SetDestination(glm::vec3 value) override;
    void Play() override;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    void Update() override;

private:
    void Shot(int index);
    void OnProjectileDestinationReached(int index);
    void HitExplosionEnded(VFXHandle);
    void Leave();

    std::string paths[3 * SHOTS];
    bool fired[SHOTS] = {};
    bool arrived[SHOTS] = {};
    bool done = false;
    Brasswick::Delegates::Delegate<VFXProjectileHandle> onReached[SHOTS];
    Brasswick::Delegates::Delegate<VFXHandle> onLastHitEnded;
};

} // namespace Cindral::Dungeon::Effects
