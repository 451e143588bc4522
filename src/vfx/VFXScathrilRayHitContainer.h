#pragma once

#include "framework/Delegates/Delegate.h"
#include "platform/scene/ObjectRef.h"
#include "vfx/VFX.h"
#include "vfx/VFXProjectileContainer.h"

#include <string>

namespace Cindral::Dungeon::Effects {

// The common hit container (the disintegration ray's): its hit explosion (field
// "hitExplosion") plays at the destination; arrival and completion both come inside Play, and
// the container leaves when the explosion ends (or is gone).
class VFXScathrilRayHitContainer : public VFXProjectileContainer {
public:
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

    std::string paths[1];
    bool playing = false;
    Brasswick::Delegates::Delegate<VFXHandle> onHitEnded{this, &VFXScathrilRayHitContainer::HitEndOnEnded};
};

} // namespace Cindral::Dungeon::Effects
