#pragma once

#include "framework/Delegates/Delegate.h"
#include "platform/scene/ObjectRef.h"
#include "vfx/VFX.h"
#include "vfx/VFXProjectile.h"
#include "vfx/VFXProjectileContainer.h"

#include <string>

namespace Cindral::Dungeon::Effects {

// The Isotrel carbine's shot: the glow (itself stretched to the target), the beam and the hit
// explosion start together (fields "barrelLoading", "beam", "hitExplosion"); arrival and completion
// come inside Play, the arrival before the hit starts; it leaves when the hit explosion ends.
class VFXIsotrelCarbineContainer : public VFXProjectileContainer {
public:
    Brasswick::Engine::ObjectRef<VFXProjectile> barrelLoading;
    Brasswick::Engine::ObjectRef<VFXProjectile> beam;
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

    std::string paths[3];
    bool playing = false;
    // Bound through the container's handle: a part's late end never reaches a container gone.
    Brasswick::Delegates::Delegate<VFXHandle> onHitEnded;
};

} // namespace Cindral::Dungeon::Effects
