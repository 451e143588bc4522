#pragma once

#include "entities/IAreaTrigger.h"
#include "entities/INodeAwakable.h"
#include "entities/INodeSaveable.h"
#include "framework/Triggers/IInitializable.h"
#include "framework/Triggers/IPreparable.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

#include <memory>
#include <string>

namespace Cindral::Dungeon::Entities {

class AreaTriggerData;
class Node;

// What the zones placed in a battle room share. Its record is set up by its placement; prepared,
// it finds the grid node on its object and joins the zones and the saved objects (never the
// awakables: the trigger check reads the gauge itself); initialised, it runs the record's Init and
// then its kind's own set-up. Its awake flag is the record's active flag; it stands where its node's
// record says, so a platform carrying the node carries the zone. Saved as two records, its own and
// its node's; a restored record of another kind, or one with an alarm level outside 0 to 7, is
// refused with an error naming the zone.
class AreaTrigger : public Brasswick::Engine::Component,
                    public Brasswick::Triggers::IPreparable,
                    public Brasswick::Triggers::IInitializable,
                    public IAreaTrigger,
                    public virtual INodeAwakable,
                    public virtual INodeSaveable {
public:
    ~AreaTrigger() override;

    const std::shared_ptr<AreaTriggerData>& GetAreaTriggerData() const { return data; }
    Node* GetNode() const { return node.Get(); }

    void Prepare() override;
    void Initialize() override;

    // IAreaTrigger
    std::vector<std::shared_ptr<Player>> GetPlayerTriggerables() const override;
    bool GetIsTriggered() const override;
    void SetIsTriggered(bool value) override;
    bool GetIsActive() const override;
    void SetIsActive(bool value) override;
    bool TriggerOnlyOnce() const override { return true; }
    bool TriggeredWhenAldreadyOnArea() const override { return true; }
    Exploration::AWAKE_LEVEL GetAwakeLevel() const override;
    Brasswick::Engine::GameObject* GetSceneObject() const override { return GetGameObject(); }
    std::vector<glm::vec3> GetCoordinates() const override;
    std::vector<Grids::GridNode*>& GetGridNodes() override;
    // The node's record position; the object's own without a node.
    glm::vec3 GetPosition() const override;
    void SetPosition(const glm::vec3& value) override;
    glm::vec3 BasePosition() const override;
    Interactive::AreaTriggerInfo* GetInfo() const override;
    bool IsShown() const override;
    bool StopMove() const override;
    bool CanBeTriggeredBy(INode* /*node*/) const override { return true; }

    // INodeAwakable
    bool IsAwake() const override { return GetIsActive(); }
    void SetAwake(bool value) override { SetIsActive(value); }
    std::shared_ptr<Blackbox::Tasks::ITaskINodeAwakable> GetTaskActivate() override { return AwakableActivate(); }
    std::shared_ptr<Blackbox::Tasks::ITaskINodeAwakable> GetTaskDeactivate() override { return AwakableDeactivate(); }

    // INodeSaveable: nothing to run.
    IEntity* GetEntity() const override { return nullptr; }
    std::shared_ptr<Blackbox::Tasks::ITaskSaveData> GetSaveTask() override { return nullptr; }
    std::shared_ptr<Blackbox::Tasks::ITaskInjectData> GetInjectTask() override { return nullptr; }
    std::shared_ptr<Blackbox::Tasks::ITaskLoadData> GetLoadTask() override { return nullptr; }
    std::shared_ptr<Blackbox::Tasks::ITaskLoadData> GetLoadTaskPostAScan() override { return nullptr; }

    // ISaveable: its record (index 0), then the node's (index 1).
    std::vector<std::shared_ptr<Saves::ISavedInjectable>> GetData() const override;
    void Inject(int index, std::shared_ptr<Saves::ISavedInjectable> value) override;
    bool IsSaveable() const override { return GetNode() != nullptr; }

protected:
    explicit AreaTrigger(std::shared_ptr<AreaTriggerData> data);

    // The kind's set-up, after the record's Init.
    virtual void InitializeKind() {}
    virtual std::shared_ptr<Blackbox::Tasks::ITaskINodeAwakable> AwakableActivate() { return nullptr; }
    virtual std::shared_ptr<Blackbox::Tasks::ITaskINodeAwakable> AwakableDeactivate() { return nullptr; }

    void OnDestroy() override;

    std::string Describe() const;

    std::shared_ptr<AreaTriggerData> data;

private:
    Brasswick::Engine::ObjectRef<Node> node;
};

} // namespace Cindral::Dungeon::Entities
