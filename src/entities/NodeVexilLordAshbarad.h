#pragma once

#include "entities/INodeSetupable.h"
#include "entities/NodeControllableCollectable.h"
#include "entities/NodeHackerEnemy.h"
#include "platform/scene/ObjectRef.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Brasswick::Engine {
class Transform;
}
namespace Cindral::Dungeon::Effects {
class VFXAshbaradPillarLightningContainer;
}

namespace Cindral::Dungeon::Entities {

class NodeAshbaradPillar;
class VexilLordAshbarad;

// The enemy lord Ashbarad's node: a unit that yields cognition points and collects them as the
// enemy does, teleporting between a safe base and positions on the battlefield, and linked by
// lightning to the room's living pillars from the battle's start. The links are not saved.
// Template fields (paths below the lord's object): "vfxAshbaradPillarBase" (where the lightning
// starts), "basePosition", "appearPositions" (a list).
class NodeVexilLordAshbarad : public NodeControllableCollectable,
                              public NodeHackerEnemy,
                              public INodeSetupable<VexilLordAshbarad> {
public:
    // The lightning's end sits this far above the pillar's Node.
    static constexpr float kLinkHeight = 1.1f;
    static constexpr float kUnlinkDuration = 0.3f;

    NodeVexilLordAshbarad();
    ~NodeVexilLordAshbarad() override;

    // The data setup: binds the entity and runs its one-time setup.
    void Setup(VexilLordAshbarad* entity) override;

    // Lights every living pillar of the registry and links it to the lord, replacing the map;
    // without a lightning origin the pillars light unlinked, with a warning naming the lord.
    void InitVfxPillars();
    // Forgets the pillar's link at once and shrinks it away in 0.3 s; nothing for a pillar
    // without a link, none, or before any link was built.
    void RemoveVfxPillar(NodeAshbaradPillar* pillar);
    // The pillar's link, or null.
    Effects::VFXAshbaradPillarLightningContainer* FindVfxPillar(const NodeAshbaradPillar* pillar) const;
    std::size_t CountVfxPillars() const { return vfxPillars ? vfxPillars->size() : 0; }

    // Its loader, run when a saved battle is restored: it unlinks and darkens the pillars dead
    // in the restored records.
    std::shared_ptr<Blackbox::Tasks::ITaskLoadData> GetLoadTask() override;

    std::vector<Brasswick::Engine::ObjectRef<Brasswick::Engine::Transform>> appearPositions;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::Transform> basePosition;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::Transform> vfxAshbaradPillarBase;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    void PrepareKind() override;
    // Destroys the links still standing and empties the map.
    void DespawnKind() override;
    bool AcceptsData(const Saves::ISavedInjectable& record) const override;

private:
    std::optional<std::map<const NodeAshbaradPillar*, Brasswick::Engine::ObjectRef<Effects::VFXAshbaradPillarLightningContainer>>>
        vfxPillars;
    std::string vfxAshbaradPillarBasePath;
    std::string basePositionPath;
    std::vector<std::string> appearPositionPaths;
};

} // namespace Cindral::Dungeon::Entities
