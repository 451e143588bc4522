#pragma once

#include "entities/INodeOrbdroneFollowable.h"
#include "entities/INodeTacticalPointCollectable.h"
#include "entities/NodeMapObject.h"
#include "framework/Triggers/IPreparable.h"
#include "platform/scene/ObjectRef.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Cindral::Dungeon::Entities {

class NodeOrbdronePoints;
class NodeTacticalPointVexilArchiveData;
class NodeTacticalPointVexilArchiveModel;
class VexilTacticalPointCollectableArchive;

// A cognition store (pylon) in a battle room: a map object beside its Node, saved with the battle
// and set up from its entity. Its points and active flag live in its saved record; its capacity
// is content. It stands on the cells under its "_HIT_" points rather than a footprint. Set up, it
// shows its intact mesh, active and empty; never set up, it keeps its broken look, inactive.
// Scene fields: "player", "tacticalPointMax", "vfxCollectSizeMultiplier", "meshNormal",
// "meshBroken" (paths of objects below this one).
class NodeTacticalPointVexilArchive
    : public NodeMapObject<NodeTacticalPointVexilArchive, NodeTacticalPointVexilArchiveData,
                           VexilTacticalPointCollectableArchive>,
      public Brasswick::Triggers::IPreparable,
      public virtual INodeTacticalPointCollectable,
      public virtual INodeOrbdroneFollowable {
public:
    static constexpr const char* nodeName = "NodeTacticalPointVexilArchive";

    NodeTacticalPointVexilArchive();
    ~NodeTacticalPointVexilArchive() override;

    int tacticalPointMax = 0;
    // Scale of the collection effect.
    float vfxCollectSizeMultiplier = 1.0f;
    // The intact and the broken look; a new object shows the broken one.
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> meshNormal;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> meshBroken;

    // Scene field "tacticalPointMax" (not negative, default 0): the points the store holds at most.
    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

    // The record's setup (active, empty), then the intact mesh shown.
    void Setup(VexilTacticalPointCollectableArchive* entity) override;
    // Finds the model and the drone points below it, inactive ones included.
    void Prepare() override;
    // Registered, then the record's Init (nothing).
    void Initialize() override;

    // The model below it (found when prepared, else looked up), or null.
    NodeTacticalPointVexilArchiveModel* Model() const;

    std::shared_ptr<NodeTacticalPointVexilArchiveData> GetNodeTacticalPointVexilArchiveData() const { return data; }

    // The node's registry entries, then the collectables and the saved entities.
    void RefreshSearch() override;
    void Despawn() override;

    // INodePlayer: a store belongs to no side.
    NodePlayer* GetNodePlayer() const override { return nullptr; }
    // The side of the scene field "player"; none without it.
    std::shared_ptr<Player> GetPlayer() const override { return player; }

    // ISaveable: a record of another class at index 0 or 1 is refused with an error naming the
    // pylon; a restored count outside 0..tacticalPointMax is clamped with a warning naming it.
    void Inject(int index, std::shared_ptr<Saves::ISavedInjectable> value) override;

    // The cells under its "_HIT_" points on the walking grid, found once the grid exists and kept
    // for the object's life; the base cell is ignored.
    std::vector<Grids::GridNode*> GetGridNodes() const override;
    std::vector<Grids::GridNode*> GetGridNodes(Grids::GridNode* gridNode) const override;

    // Without a record (a wrong one was handed in) the store reads inactive and empty, and
    // changes to it are dropped.
    bool GetActive() const override;
    void SetActive(bool value) override;
    // A pylon is refilled by the battle, never reset.
    void Reset() override {}
    // Points left, whatever the active flag (the searches ask for that).
    bool CanBeCollected() const override;
    // Both within 0..tacticalPointMax.
    void Collect(int nb) override;
    void Refill(int nb) override;
    int GetTacticalPoint() const override;
    // Sets the points held (content set-up and tests), unclamped.
    void SetTacticalPoint(int value);
    int GetTacticalPointMax() const override { return tacticalPointMax; }
    // The model's hit points: what the searches of a study aim at and see.
    std::vector<Brasswick::Engine::GameObject*> GetHitPoints() const override;
    // A map object, not a unit.
    bool IsProps() const override { return true; }
    float GetVfxCollectSizeMultiplier() const override { return vfxCollectSizeMultiplier; }

    // A drone follows the store at the points of the drone points below it; without them the
    // container is null and every offset zero.
    Brasswick::Engine::GameObject* GetContainer() const override;
    glm::vec3 GetOffset(int index) const override;
    Brasswick::Engine::GameObject* GetLookAtTarget(int index) const override;

    std::shared_ptr<Player> player;

protected:
    void Awake() override;

private:
    NodeOrbdronePoints* OrbdronePoints() const;
    std::string Describe() const;
    void AddPoints(long long nb);

    std::string meshNormalPath;
    std::string meshBrokenPath;
    Brasswick::Engine::ObjectRef<NodeTacticalPointVexilArchiveModel> model;
    Brasswick::Engine::ObjectRef<NodeOrbdronePoints> orbdronePoints;
    mutable std::optional<std::vector<Grids::GridNode*>> gridNodes;
};

} // namespace Cindral::Dungeon::Entities
