#pragma once

#include "entities/INodeSaveable.h"
#include "framework/Triggers/IPreparable.h"
#include "platform/scene/Component.h"

#include <memory>

namespace Cindral::Dungeon::Entities {

class QuickMetalData;

// A block of quick metal that rises out of a battle room's floor, registered in the mission's
// QuickMetals container once prepared. Saved with the battle as its one record; after a restore it
// takes its saved height at once.
class QuickMetal : public Brasswick::Engine::Component,
                   public Brasswick::Triggers::IPreparable,
                   public virtual INodeSaveable {
public:
    QuickMetal();
    ~QuickMetal() override;

    // Never null; replaced by the saved one on restore.
    std::shared_ptr<QuickMetalData> data;

    // The height its block stands at now, 0 while sunk in the floor.
    float GetHeight() const;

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
    void OnDestroy() override;
};

} // namespace Cindral::Dungeon::Entities
