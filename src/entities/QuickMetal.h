#pragma once

#include "entities/INodeSaveable.h"
#include "framework/Triggers/IPreparable.h"
#include "framework/rendering/EngineConfig.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

#include <glm/vec3.hpp>

#include <memory>
#include <vector>

namespace Brasswick::Engine {
class GameObject;
class MeshRenderer;
} // namespace Brasswick::Engine

namespace Cindral::Dungeon::Entities {

class QuickMetalData;

// A block of quick metal that rises out of a battle room's floor, registered in the mission's
// QuickMetals container once prepared. One cell wide, or two when its floor material is a "2x2"
// one. Saved with the battle as its one record; after a restore it takes its saved height at once.
class QuickMetal : public Brasswick::Engine::Component,
                   public Brasswick::Triggers::IPreparable,
                   public virtual INodeSaveable {
public:
    using ENVIRONMENT = Brasswick::Rendering::EngineConfig::ENVIRONMENT;

    QuickMetal();
    ~QuickMetal() override;

    // Never null; replaced by the saved one on restore.
    std::shared_ptr<QuickMetalData> data;
    // The block's own floor tile, found when it is created (null without one).
    Brasswick::Engine::MeshRenderer* meshRenderer = nullptr;
    // Its local position when prepared; heights are measured up from its y.
    glm::vec3 baseLocalPosition{0.0f};
    // The visible pillar, made on the first raise and kept (hidden) once sunk.
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> pillarInstance;

    // The height its block stands at now, 0 while sunk in the floor.
    float GetHeight() const;

    // x and z: the width in cells (1 or 2); y: 0.
    glm::vec3 Dimensions() const { return glm::vec3(static_cast<float>(width), 0.0f, static_cast<float>(width)); }
    // The world position of its lowest-x, lowest-z cell.
    glm::vec3 OriginPosition() const;
    // The cell positions under the block, x then z from the origin.
    std::vector<glm::vec3> CellPositions() const;

    // The physics layer of a pillar standing at that height.
    static ENVIRONMENT GetObstacleType(float height)
    {
        return height > 0.0f ? ENVIRONMENT::Obstacle4 : ENVIRONMENT::Ground;
    }

    // Keeps its place in the record and joins the QuickMetals container; leaves it when destroyed.
    void Prepare() override;

    // ISaveable: the record at index 0; a loaded record of another class is refused with an error.
    std::vector<std::shared_ptr<Saves::ISavedInjectable>> GetData() const override;
    void Inject(int index, std::shared_ptr<Saves::ISavedInjectable> value) override;
    bool IsSaveable() const override { return true; }

    // INodeSaveable: no entity; only its own injector.
    IEntity* GetEntity() const override { return nullptr; }
    std::shared_ptr<Blackbox::Tasks::ITaskSaveData> GetSaveTask() override { return nullptr; }
    std::shared_ptr<Blackbox::Tasks::ITaskInjectData> GetInjectTask() override;
    std::shared_ptr<Blackbox::Tasks::ITaskLoadData> GetLoadTask() override { return nullptr; }
    std::shared_ptr<Blackbox::Tasks::ITaskLoadData> GetLoadTaskPostAScan() override { return nullptr; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Reads the width from the floor tile's material.
    void ReadWidth();

    int width = 1;
};

} // namespace Cindral::Dungeon::Entities
