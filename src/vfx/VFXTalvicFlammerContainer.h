#pragma once

#include "framework/Delegates/Delegate.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/ObjectRef.h"
#include "vfx/VFX.h"
#include "vfx/VFXProjectileContainer.h"

#include <string>

namespace Cindral::Dungeon::Effects {

class VFXTalvicFlammerFlammer;

// The Talvic flamer's jet for as long as the sweep lasts: Play plays the barrel, then the flame,
// and raises nothing (no arrival, no completion: the sweep's step ends it). Every SetDestination
// re-aims and re-stretches the flame and puts the barrel back at the muzzle. Stop collapses the
// flame, stops the barrel (removed 0.5 s later), and the container leaves when the flame has
// ended; it is the only way out. Content fields: "barrel" (may be left out), "flammer" (required).
class VFXTalvicFlammerContainer : public VFXProjectileContainer {
public:
    struct Profile {
        Brasswick::Engine::ChildPath::Field barrel;
        Brasswick::Engine::ChildPath::Field flammer;
    };

    VFXTalvicFlammerContainer();

    Brasswick::Engine::ObjectRef<VFX> barrel;
    Brasswick::Engine::ObjectRef<VFXTalvicFlammerFlammer> flammer;

    void InitializeVfx() override;
    void SetDestination(glm::vec3 value) override;
    void Play() override;
    void Stop() override;

    bool IsBurning() const { return playing && !stopped; }
    bool IsStopped() const { return stopped; }

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    explicit VFXTalvicFlammerContainer(const Profile& profile);
    void Awake() override;
    void Update() override;

private:
    enum Path { BARREL, FLAMMER, PATHS };

    void FlammerEnded(VFXHandle);
    void Leave();

    Profile profile;
    std::string paths[PATHS];
    bool playing = false;
    bool stopped = false;
    bool done = false;
    // Bound through the container's handle: a late end never reaches a container gone.
    Brasswick::Delegates::Delegate<VFXHandle> onFlammerEnded;
};

} // namespace Cindral::Dungeon::Effects
