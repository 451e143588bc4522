#pragma once

#include "entities/IAreaSpawn.h"
#include "framework/Triggers/IPreparable.h"
#include "platform/scene/Component.h"

#include <memory>

namespace Cindral::Dungeon::Entities {

class AreaSpawnData;

// A spawn zone of a battle room, in its least form: the cells it covers and where it stands (its
// scene object's world position). Joins the mission's IAreaSpawns container once prepared and
// leaves it when destroyed.
class AreaSpawn : public Brasswick::Engine::Component, public IAreaSpawn, public Brasswick::Triggers::IPreparable {
public:
    AreaSpawn();
    ~AreaSpawn() override;

    const std::shared_ptr<AreaSpawnData>& GetData() const { return data; }

    Brasswick::Engine::GameObject* GetSceneObject() const override { return GetGameObject(); }
    std::vector<glm::vec3> GetCoordinates() const override;
    std::vector<Grids::GridNode*>& GetGridNodes() override;
    glm::vec3 GetPosition() const override;
    void SetPosition(const glm::vec3& value) override;
    glm::vec3 BasePosition() const override;
    // None yet.
    Interactive::AreaSpawnInfo* GetInfo() const override { return nullptr; }
    bool IsForReinforcement() const override;

    void Prepare() override;

protected:
    void OnDestroy() override;

private:
    std::shared_ptr<AreaSpawnData> data;
};

} // namespace Cindral::Dungeon::Entities
