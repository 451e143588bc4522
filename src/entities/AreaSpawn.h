#pragma once

#include "entities/IAreaSpawn.h"
#include "entities/INodeSaveable.h"
#include "framework/Triggers/IInitializable.h"
#include "framework/Triggers/IPreparable.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

#include <memory>
#include <string>

namespace Cindral::Dungeon::Entities {

class AreaSpawnData;
class Node;

// A spawn zone of a battle room: the cells where the player's units are deployed, or where
// reinforcements arrive. Joins the mission's IAreaSpawns container once prepared and leaves it
// when destroyed. Its cells follow it when a platform carries it: it stands where its Node's
// record says (its scene object's position when it has no Node). Saved with its Node as its
// own record (0) then the Node's (1), but never listed among the mission's saveables.
class AreaSpawn : public Brasswick::Engine::Component,
                  public IAreaSpawn,
                  public virtual INodeSaveable,
                  public Brasswick::Triggers::IPreparable,
                  public Brasswick::Triggers::IInitializable {
public:
    AreaSpawn();
    ~AreaSpawn() override;

    // Its record as it stands (a restore replaces it).
    const std::shared_ptr<AreaSpawnData>& SpawnData() const { return data; }
    // The grid node component beside it, found at preparation.
    Node* GetNode() const { return node.Get(); }

    Brasswick::Engine::GameObject* GetSceneObject() const override { return GetGameObject(); }
    std::vector<glm::vec3> GetCoordinates() const override;
    std::vector<Grids::GridNode*>& GetGridNodes() override;
    glm::vec3 GetPosition() const override;
    void SetPosition(const glm::vec3& value) override;
    glm::vec3 BasePosition() const override;
    Interactive::AreaSpawnInfo* GetInfo() const override;
    bool IsForReinforcement() const override;

    void Prepare() override;
    void Initialize() override;

    // INodeSaveable: a zone has no entity and no task of its own.
    IEntity* GetEntity() const override { return nullptr; }
    std::shared_ptr<Blackbox::Tasks::ITaskSaveData> GetSaveTask() override { return nullptr; }
    std::shared_ptr<Blackbox::Tasks::ITaskInjectData> GetInjectTask() override { return nullptr; }
    std::shared_ptr<Blackbox::Tasks::ITaskLoadData> GetLoadTask() override { return nullptr; }
    std::shared_ptr<Blackbox::Tasks::ITaskLoadData> GetLoadTaskPostAScan() override { return nullptr; }

    // ISaveable: the zone's record, then its Node's.
    std::vector<std::shared_ptr<Saves::ISavedInjectable>> GetData() const override;
    // Index 0 the zone's record, 1 the Node's: the restored record first takes over from the
    // live one, then replaces it. A record of another class is refused with an error (the live
    // one stays); other indices and null records are ignored.
    void Inject(int index, std::shared_ptr<Saves::ISavedInjectable> value) override;
    // While it has its Node.
    bool IsSaveable() const override { return GetNode() != nullptr; }

protected:
    void OnDestroy() override;

private:
    std::shared_ptr<AreaSpawnData> data;
    Brasswick::Engine::ObjectRef<Node> node;
    std::string Describe() const;
};

} // namespace Cindral::Dungeon::Entities
