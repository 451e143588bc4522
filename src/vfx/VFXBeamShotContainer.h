#pragma once

#include "framework/Delegates/Delegate.h"
#include "platform/scene/ObjectRef.h"
#include "vfx/VFX.h"
#include "vfx/VFXProjectile.h"
#include "vfx/VFXProjectileContainer.h"

#include <glm/vec3.hpp>

#include <string>

namespace Cindral::Dungeon::Effects {

// A ranged attack drawn as a beam standing from the shooter to the target, with an impact
// at the target (parts "hit", "beam" and, for the guns with a muzzle effect, "barrel"). Play
// lights the muzzle, starts the beam and reports the arrival at once, then plays the impact;
// when the beam ends the shot completes and the container goes `destroyDelay` seconds later.
// A beam that is removed before it ends counts as ended.
class VFXBeamShotContainer : public VFXProjectileContainer {
public:
    Brasswick::Engine::ObjectRef<VFX> hit;
    Brasswick::Engine::ObjectRef<VFX> barrel;
    Brasswick::Engine::ObjectRef<VFXProjectile> beam;

    void InitializeVfx() override;
    void SetDestination(glm::vec3 value) override;
    void Play() override;

    bool IsPlaying() const { return playing; }

    // Fields "hit", "barrel" and "beam": each must name a child holding its part.
    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;
    float GetDestroyDelay() const { return destroyDelay; }

protected:
    VFXBeamShotContainer(float destroyDelay, bool hasBarrel) : destroyDelay(destroyDelay), hasBarrel(hasBarrel) {}

    void Update() override;
    // Before the beam plays: the muzzle effect by default.
    virtual void Light();
    // Once the impact plays.
    virtual void Launched() {}

    // The part paths as the content names them: hit, barrel, beam.
    std::string paths[3];

private:
    void BeamOnEnded(VFXHandle);
    void Finish();

    float destroyDelay;
    bool hasBarrel;
    bool playing = false;
    // Bound through the container's handle: a part's late end never reaches a container gone.
    Brasswick::Delegates::Delegate<VFXHandle> onBeamEnded;
};

} // namespace Cindral::Dungeon::Effects
