#pragma once

#include "framework/Delegates/Delegate.h"
#include "platform/scene/ObjectRef.h"
#include "vfx/VFX.h"
#include "vfx/VFXProjectileContainer.h"

#include <string>

namespace Cindral::Dungeon::Effects {

// The torsion cannon's blast at its target: the impact and the explosion (fields "hitImpact",
// "hitExplosion") play at the destination; the arrival comes inside Play, the completion only
// when the explosion has ended (its duration and 0.5 s of shrinking), and then it leaves.
class VFXTorsionCannonHitContainer : public VFXProjectileContainer {
public:
    Brasswick::Engine::ObjectRef<VFX> hitImpact;
    Brasswick::Engine::ObjectRef<VFX> hitExplosion;

    void InitializeVfx() override;
    void SetDestination(glm::vec3 value) override;
    void Play() override;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    void Update() override;

private:
    void HitEndOnEnded(VFXHandle);
    void Finish();

    std::string paths[2];
    bool playing = false;
    // Bound through the container's handle: the explosion's late end never reaches a container gone.
    Brasswick::Delegates::Delegate<VFXHandle> onHitEnded;
};

} // namespace Cindral::Dungeon::Effects
