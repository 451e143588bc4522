#pragma once

#include "platform/scene/ChildPath.h"
#include "platform/scene/ObjectRef.h"
#include "vfx/VFXProjectileContainer.h"

#include <memory>
#include <string>

namespace Cindral::Dungeon::Effects {

class VFX;
class VFXLightningArc;

// The shots of the electric weapons: a bolt that springs at once from the muzzle to the
// target, stretched to the distance, with the weapon's charging glow before it and its hit
// at the target. Content fields name the parts below the container ("barrelLoading", "arc",
// "hitExplosion"); each part the family needs must be there, of the family's own class, or the
// template fails to load. The family picks its chain:
// - CHARGED: the glow plays; when it ends the bolt plays, the arrival is raised, the hit
//   plays, the completion is raised; the container goes when the hit ends.
// - INSTANT: the same without the glow, all inside Play.
// - JUMP: bolt, arrival, hit, completion inside Play; the container goes when the hit ends.
// - BOLT: bolt, arrival, completion inside Play; the container goes when the bolt ends.
// - LASTING: the bolt plays, nothing is raised, and the container stays until its owner
//   destroys it.
// A part gone before its turn is skipped; the events are still raised and the container still
// goes, so no lane waits for ever.
class VFXLightningContainer : public VFXProjectileContainer {
public:
    enum class Chain { CHARGED, INSTANT, JUMP, BOLT, LASTING };
    // When the container stops following its start node.
    enum class Release { NEVER, AT_CHARGE, AT_SHOT };

    void InitializeVfx() override;
    // Faces the destination, stretches the bolt to it and puts the hit there.
    void SetDestination(glm::vec3 value) override;
    void Play() override;

    VFX* GetBarrelLoading() const { return barrelLoading.Get(); }
    VFXLightningArc* GetArc() const { return arc.Get(); }
    VFX* GetHitExplosion() const { return hitExplosion.Get(); }
    bool IsPlaying() const { return playing; }

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    // The part fields the family holds, each with the class its part must have; a field
    // without a name is one the family has not.
    struct Parts {
        Brasswick::Engine::ChildPath::Field barrelLoading{nullptr};
        Brasswick::Engine::ChildPath::Field arc{nullptr};
        Brasswick::Engine::ChildPath::Field hitExplosion{nullptr};
    };
    VFXLightningContainer(Chain chain, Release release, Parts parts);

private:
    using ArcRef = Brasswick::Engine::ObjectRef<VFXLightningArc>;
    using PartRef = Brasswick::Engine::ObjectRef<VFX>;
    // The shot itself, over the shared block: it may run from a part's end after the
    // container is gone.
    static void Shoot(const std::shared_ptr<Shared>& shared, const ArcRef& arc, const PartRef& hit, bool release);
    using Then = void (*)(const std::shared_ptr<Shared>&, const ArcRef&, const PartRef&, bool);
    // Runs `then` once, the first time the part ends.
    static void ListenOnce(VFX& part, const std::shared_ptr<Shared>& shared, Then then, const ArcRef& arc,
                           const PartRef& hit, bool release);
    static void Leave(const std::shared_ptr<Shared>& shared, const ArcRef&, const PartRef&, bool);
    static void StopFollowing(const std::shared_ptr<Shared>& shared);

    Chain chain;
    Release release;
    Parts fields;
    std::string barrelLoadingPath;
    std::string arcPath;
    std::string hitExplosionPath;
    PartRef barrelLoading;
    ArcRef arc;
    PartRef hitExplosion;
    bool playing = false;
};

} // namespace Cindral::Dungeon::Effects
