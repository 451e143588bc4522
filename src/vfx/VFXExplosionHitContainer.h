#pragma once

#include "framework/Delegates/Delegate.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/ObjectRef.h"
#include "vfx/VFX.h"
#include "vfx/VFXProjectileContainer.h"

#include <string>

namespace Cindral::Dungeon::Effects {

// A weapon's plain hit at its target: its explosion (field "hitExplosion", required, holding the
// weapon's own explosion class) plays at the destination; arrival and completion both come
// inside Play, and the container leaves when the explosion ends (or is gone). The common hit of
// the disintegration ray and the guns' and flamers' hits are this one chain, each naming its
// explosion's class.
class VFXExplosionHitContainer : public VFXProjectileContainer {
public:
    Brasswick::Engine::ObjectRef<VFX> hitExplosion;

    void InitializeVfx() override;
    void SetDestination(glm::vec3 value) override;
    void Play() override;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    explicit VFXExplosionHitContainer(const Brasswick::Engine::ChildPath::Field& explosion);
    void Update() override;

private:
    void HitEndOnEnded(VFXHandle);
    void Leave();

    Brasswick::Engine::ChildPath::Field parts[1];
    std::string paths[1];
    bool playing = false;
    bool done = false;
    // Bound through the container's handle: a late end never reaches a container gone.
    Brasswick::Delegates::Delegate<VFXHandle> onHitEnded;
};

} // namespace Cindral::Dungeon::Effects
