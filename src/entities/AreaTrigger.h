#pragma once

#include "entities/IAreaTrigger.h"
#include "platform/scene/Component.h"

#include <memory>

namespace Cindral::Dungeon::Entities {

class AreaTriggerData;

// An area trigger of a battle room, in its least form: the cells it covers, where it stands (its
// scene object's world position) and its flags. It runs nothing itself.
class AreaTrigger : public Brasswick::Engine::Component, public IAreaTrigger {
public:
    AreaTrigger();
    ~AreaTrigger() override;

    const std::shared_ptr<AreaTriggerData>& GetData() const { return data; }

    std::vector<std::shared_ptr<Player>> GetPlayerTriggerables() const override;
    bool GetIsTriggered() const override;
    void SetIsTriggered(bool value) override;
    bool GetIsActive() const override;
    void SetIsActive(bool value) override;
    bool HasSomethingToTrigger() const override { return false; }
    bool TriggerOnlyOnce() const override { return true; }
    bool TriggeredWhenAldreadyOnArea() const override { return false; }
    Exploration::AWAKE_LEVEL GetAwakeLevel() const override;
    std::shared_ptr<Interactive::Tasks::ITaskIAreaTrigger> Trigger() override { return nullptr; }
    Brasswick::Engine::GameObject* GetSceneObject() const override { return GetGameObject(); }
    std::vector<glm::vec3> GetCoordinates() const override;
    std::vector<Grids::GridNode*>& GetGridNodes() override;
    glm::vec3 GetPosition() const override;
    void SetPosition(const glm::vec3& value) override;
    glm::vec3 BasePosition() const override;
    // None yet.
    Interactive::AreaTriggerInfo* GetInfo() const override { return nullptr; }
    bool IsShown() const override;
    bool StopMove() const override;
    bool ActiveVexilActivityUI() const override { return true; }
    bool CanBeTriggeredBy(INode* /*node*/) const override { return false; }

private:
    std::shared_ptr<AreaTriggerData> data;
};

} // namespace Cindral::Dungeon::Entities
