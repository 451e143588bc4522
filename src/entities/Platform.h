#pragma once

#include "entities/IPlatform.h"
#include "platform/scene/Component.h"

namespace Cindral::Dungeon::Entities {

class PlatformData;

// What the platforms of a battle room share, in its least form: their cell coordinates and,
// through their saved record, their position and covered cells. Their tasks, the objects they
// carry and their moves come with the interactive objects work.
class Platform : public Brasswick::Engine::Component, public IPlatform {
public:
    // The world cell positions the platform covered when it was set up.
    std::vector<glm::vec3> gridNodeCoordinates;

    // No tasks yet.
    std::shared_ptr<Blackbox::Tasks::Task> OnBattleInitialized() override { return nullptr; }
    std::shared_ptr<Blackbox::Tasks::Task> Initialize() override { return nullptr; }
    bool CanBeActivated() const override { return false; }
    std::shared_ptr<Blackbox::Tasks::ITask> Activate() override { return nullptr; }

    Brasswick::Engine::GameObject* GetSceneObject() const override { return GetGameObject(); }
    std::vector<glm::vec3> GetCoordinates() const override { return gridNodeCoordinates; }
    std::vector<Grids::GridNode*>& GetGridNodes() override;
    // The saved position.
    glm::vec3 GetPosition() const override;

protected:
    // The kind's record, never null.
    virtual PlatformData& GetPlatformData() const = 0;
};

} // namespace Cindral::Dungeon::Entities
