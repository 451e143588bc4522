#pragma once

#include "entities/INodeOrbdroneFollowable.h"
#include "entities/INodeTacticalPointCollectable.h"
#include "entities/NodeMapObject.h"

#include <memory>
#include <vector>

namespace Cindral::Dungeon::Entities {

class NodeOrbdronePoints;
class NodeTacticalPointVexilArchiveData;
class NodeTacticalPointVexilArchiveModel;
class VexilTacticalPointCollectableArchive;

// A cognition store (pylon) in a battle room: a map object beside its Node, saved with the battle
// and set up from its entity. Its points and active flag live in its saved record; its capacity
// is content.
class NodeTacticalPointVexilArchive
    : public NodeMapObject<NodeTacticalPointVexilArchive, NodeTacticalPointVexilArchiveData,
                           VexilTacticalPointCollectableArchive>,
      public virtual INodeTacticalPointCollectable,
      public virtual INodeOrbdroneFollowable {
public:
    static constexpr const char* nodeName = "NodeTacticalPointVexilArchive";

    NodeTacticalPointVexilArchive();
    ~NodeTacticalPointVexilArchive() override;

    int tacticalPointMax = 0;

    // Scene field "tacticalPointMax" (not negative, default 0): the points the store holds at most.
    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

    // The model on its object or below it, or null.
    NodeTacticalPointVexilArchiveModel* Model() const;

    std::shared_ptr<NodeTacticalPointVexilArchiveData> GetNodeTacticalPointVexilArchiveData() const { return data; }

    // The node's registry entries, then the collectables.
    void RefreshSearch() override;
    void Despawn() override;

    // INodePlayer: a store belongs to no side.
    NodePlayer* GetNodePlayer() const override { return nullptr; }
    // The side of the scene field "player"; none without it.
    std::shared_ptr<Player> GetPlayer() const override { return player; }

    // Without a record (a wrong one was handed in) the store reads inactive and empty, and
    // changes to it are dropped.
    bool GetActive() const override;
    void SetActive(bool value) override;
    // Back to full points.
    void Reset() override;
    // Active with points left.
    bool CanBeCollected() const override;
    // Takes nb points, never below 0; a negative nb changes nothing.
    void Collect(int nb) override;
    // Gives nb points back, within 0..tacticalPointMax.
    void Refill(int nb) override;
    int GetTacticalPoint() const override;
    // Sets the points held (content set-up and tests), unclamped.
    void SetTacticalPoint(int value);
    int GetTacticalPointMax() const override { return tacticalPointMax; }
    // The model's hit points: what the searches of a study aim at and see.
    std::vector<Brasswick::Engine::GameObject*> GetHitPoints() const override;
    // A map object, not a unit.
    bool IsProps() const override { return true; }
    float GetVfxCollectSizeMultiplier() const override { return 1.0f; }

    // A drone follows the store at the points of the drone points below it; without them the
    // container is null and every offset zero.
    Brasswick::Engine::GameObject* GetContainer() const override;
    glm::vec3 GetOffset(int index) const override;
    Brasswick::Engine::GameObject* GetLookAtTarget(int index) const override;

    std::shared_ptr<Player> player;

private:
    NodeOrbdronePoints* OrbdronePoints() const;
};

} // namespace Cindral::Dungeon::Entities
