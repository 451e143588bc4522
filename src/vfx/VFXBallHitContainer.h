#pragma once

#include "framework/Delegates/Delegate.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/ObjectRef.h"
#include "vfx/HeldShake.h"
#include "vfx/VFX.h"
#include "vfx/VFXProjectileContainer.h"

#include <string>

namespace Cindral::Dungeon::Effects {

// A ball weapon's blast at its target: the explosion plays there, the battle camera holds 0.3
// more shake while it lasts (only in a battle), arrival and completion come inside Play, and
// the container goes when the explosion ends, the shake given back. Content field
// "hitExplosion": the path of the explosion below it, required.
class VFXBallHitContainer : public VFXProjectileContainer {
public:
    static constexpr float SHAKE = 0.3f;

    Brasswick::Engine::ObjectRef<VFX> hitExplosion;

    void InitializeVfx() override;
    void SetDestination(glm::vec3 value) override;
    void Play() override;

    const HeldShake& GetShake() const { return shake; }

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    explicit VFXBallHitContainer(const Brasswick::Engine::ChildPath::Field& part) : table{part} {}
    void Update() override;

private:
    void HitEndOnEnded(VFXHandle);
    void Finish();

    Brasswick::Engine::ChildPath::Field table[1];
    std::string paths[1];
    HeldShake shake;
    bool playing = false;
    Brasswick::Delegates::Delegate<VFXHandle> onHitEnded;
};

} // namespace Cindral::Dungeon::Effects
