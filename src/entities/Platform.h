#pragma once

#include "entities/IPlatform.h"
#include "platform/scene/Component.h"

#include <string>

namespace Cindral::Dungeon::Entities {

class PlatformData;

// What the platforms of a battle room share, in its least form: their cell coordinates and,
// through their saved record, their position and covered cells. Their tasks, the objects they
// carry and their moves come with the interactive objects work.
class Platform : public Brasswick::Engine::Component, public IPlatform {
public:
    // The world cell positions the platform covered when it was set up.
    std::vector<glm::vec3> gridNodeCoordinates;
    // Set up from the placement: the full turns at which it acts by itself, and whether it acts
    // when the squad enters the room.
    std::vector<int> autoExecuteAtFullTurns;
    bool autoExecuteWhenEnterRoom = false;

    // Scene field: "nodeContainer" (path of the object below this one that carries what stands
    // on the platform; none: this object).
    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;
    Brasswick::Engine::GameObject* GetNodeContainer() const;

    // The platform data setup from its placement's settings.
    void Setup(std::vector<int> autoExecuteAtFullTurns, bool autoExecuteWhenEnterRoom);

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

private:
    std::string nodeContainer;
};

} // namespace Cindral::Dungeon::Entities
