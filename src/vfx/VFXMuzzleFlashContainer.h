#pragma once

#include "framework/Delegates/Delegate.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/ObjectRef.h"
#include "vfx/VFX.h"
#include "vfx/VFXProjectileContainer.h"

#include <string>

namespace Cindral::Dungeon::Effects {

// A blaster's muzzle flash on its own: the flash plays at the muzzle, the completion comes
// inside Play (the flash never arrives anywhere), and the container goes when the flash is
// destroyed. Content field "barrelExplosion1": the path of the flash below it, required.
class VFXMuzzleFlashContainer : public VFXProjectileContainer {
public:
    Brasswick::Engine::ObjectRef<VFX> barrelExplosion1;

    void InitializeVfx() override;
    void SetDestination(glm::vec3 value) override;
    void Play() override;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    explicit VFXMuzzleFlashContainer(const Brasswick::Engine::ChildPath::Field& part) : table{part} {}
    void Update() override;

private:
    void Shot();
    void BarrelExplosion1OnDestroyed(VFXHandle);

    Brasswick::Engine::ChildPath::Field table[1];
    std::string paths[1];
    bool playing = false;
    Brasswick::Delegates::Delegate<VFXHandle> onFlashDestroyed;
};

} // namespace Cindral::Dungeon::Effects
