#pragma once

#include "entities/INodeSaveable.h"
#include "entities/INodeSetupable.h"
#include "entities/Node.h"

#include <memory>
#include <string>

namespace Brasswick::Engine {
class Collider;
}

namespace Cindral::Dungeon::Entities {

class IEntity;
class NodeThroneData;
class Throne;

// A boss lord's throne, in its least form. Here: a grid node (in the registry once prepared) whose
// record holds the seated lord's unique id and its execution count, saved with the battle as that
// one record, with the collider over its seat.
//
// Scene field: "colliderNotWalkableSpawn" (path of the object below this one holding the seat's
// collider; none: no collider).
class NodeThrone : public Node, public INodeSetupable<Throne>, public virtual INodeSaveable {
public:
    NodeThrone();
    ~NodeThrone() override;

    // The data setup: the record's, from the entity, which the object keeps alive from then on.
    void Setup(Throne* entity) override;

    std::shared_ptr<NodeThroneData> GetNodeThroneData() const;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;
    // The collider over the seat that keeps its cells blocked until the first execution; null
    // when none is authored or it has been removed.
    Brasswick::Engine::Collider* GetColliderNotWalkableSpawn() const;

    // How many times it has executed, from its record.
    int GetCurrentExecution() const;

    // The node's registry entries, then the thrones and the saved entities.
    void RefreshSearch() override;
    void Despawn() override;

    // ISaveable: its record at index 0; a loaded record of another class is refused with an error.
    std::vector<std::shared_ptr<Saves::ISavedInjectable>> GetData() const override;
    void Inject(int index, std::shared_ptr<Saves::ISavedInjectable> value) override;
    bool IsSaveable() const override { return GetNodeThroneData() != nullptr; }

    // INodeSaveable: its loader only.
    IEntity* GetEntity() const override;
    std::shared_ptr<Blackbox::Tasks::ITaskSaveData> GetSaveTask() override { return nullptr; }
    std::shared_ptr<Blackbox::Tasks::ITaskInjectData> GetInjectTask() override { return nullptr; }
    std::shared_ptr<Blackbox::Tasks::ITaskLoadData> GetLoadTask() override;
    std::shared_ptr<Blackbox::Tasks::ITaskLoadData> GetLoadTaskPostAScan() override { return nullptr; }

private:
    std::shared_ptr<IEntity> entityOwner;
    std::string colliderNotWalkableSpawn;
};

} // namespace Cindral::Dungeon::Entities
