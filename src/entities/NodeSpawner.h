#pragma once

#include "entities/INodeAwakable.h"
#include "entities/INodeInteractive.h"
#include "entities/NodeMapObject.h"
#include "framework/Triggers/IPreparable.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Transform.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Cindral::Dungeon::Grids {
class GridNode;
}

namespace Cindral::Dungeon::Entities {

class Player;

// What the objects that release enemy units share, beside their Node: a map object on its record
// (a SpawnerData), woken by the awakening gauge, executed by the interactive-object tasks within
// its execution limit, centred on and executed together with others, saved with the battle. Its
// anchor is the scene transform the released unit ends on; without one, or off the grid, it never
// executes. Initialised, it joins the interactives, the awakables and the saved objects.
//
// Scene fields: "player" (the side asset), the anchor's path (named by the kind).
template <class Self, class Record, class Entity>
class NodeSpawner : public NodeMapObject<Self, Record, Entity>,
                    public Brasswick::Triggers::IPreparable,
                    public virtual INodeInteractive,
                    public virtual INodeAwakable {
public:
    using Check = std::function<bool(INodeInteractive*)>;

    std::shared_ptr<Player> player;

    Brasswick::Engine::Transform* GetAnchor() const { return anchor.Get(); }
    // The walking cell under the anchor; null without an anchor or off the grid (an error naming
    // the object, once).
    Grids::GridNode* GetSpawnGridNode() const;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;
    // Finds its anchor; an error naming the object without one.
    void Prepare() override;
    void Initialize() override;
    void RefreshSearch() override;
    void Despawn() override;
    // A loaded record of another class is refused with an error naming the object.
    void Inject(int index, std::shared_ptr<Saves::ISavedInjectable> value) override;

    // INodeInteractive
    bool IsActive() const override;
    bool GetDisable() const override { return this->data && this->data->interactiveIsDisable; }
    void SetDisable(bool value) override
    {
        if (this->data) this->data->interactiveIsDisable = value;
    }
    std::shared_ptr<Blackbox::Tasks::ITaskINodeInteractive> GetTaskLaunchPostAScan() override { return nullptr; }
    std::shared_ptr<Blackbox::Tasks::ITaskINodeInteractive> GetTaskEnable() override { return nullptr; }
    std::shared_ptr<Blackbox::Tasks::ITaskINodeInteractive> GetTaskDisable() override { return nullptr; }
    bool CanDisable() const override { return false; }
    bool AutoExecuteWhenAwakeGaugeIncreased() const override { return this->data && this->data->isAutoExecuteWhenAwakeGaugeIncreased; }
    bool GetHasAutoExecuteWhenAwakeGaugeIncreased() const override
    {
        return this->data && this->data->hasAutoExecuteWhenAwakeGaugeIncreased;
    }
    void SetHasAutoExecuteWhenAwakeGaugeIncreased(bool value) override
    {
        if (this->data) this->data->hasAutoExecuteWhenAwakeGaugeIncreased = value;
    }
    bool AutoExecuteWhenEnterRoom() const override { return this->data && this->data->autoExecuteWhenEnterRoom; }
    bool GetHasAutoExecuteWhenEnterRoom() const override { return this->data && this->data->hasAutoExecuteWhenEnterRoom; }
    void SetHasAutoExecuteWhenEnterRoom(bool value) override
    {
        if (this->data) this->data->hasAutoExecuteWhenEnterRoom = value;
    }
    int GetNbFullTurnSinceAwake() const override { return this->data ? this->data->currentNbFullTurnUntilAwake : 0; }
    void SetNbFullTurnSinceAwake(int value) override
    {
        if (this->data) this->data->currentNbFullTurnUntilAwake = value;
    }
    int GetAutoExecuteEveryXTurn() const override { return this->data ? this->data->autoExecuteEveryXTurn : 0; }
    std::vector<int> GetAutoExecuteAtTurns() const override
    {
        return this->data ? this->data->autoExecuteAtFullTurns : std::vector<int>{};
    }
    int GetMaxExecution() const override { return this->data ? this->data->maxExecution : 0; }
    int GetCurrentExecution() const override { return this->data ? this->data->currentExecution : 0; }
    void IncreaseCurrentExecution() override
    {
        if (this->data) ++this->data->currentExecution;
    }
    std::optional<float> GetCameraRotation() const override { return std::nullopt; }
    bool CenterOnNodeWhenExecuted() const override { return true; }
    bool CanBeTriggeredSimultaneously() const override { return true; }
    bool NeedEnableOnFirstExecution() const override { return true; }

    // INodeAwakable
    bool IsAwake() const override { return this->data && this->data->isAwake; }
    void SetAwake(bool value) override
    {
        if (this->data) this->data->isAwake = value;
    }
    Exploration::AWAKE_LEVEL GetAwakeLevel() const override
    {
        return this->data ? this->data->awakeLevel : Exploration::AWAKE_LEVEL::LEVEL_0;
    }
    std::shared_ptr<Blackbox::Tasks::ITaskINodeAwakable> GetTaskActivate() override { return nullptr; }
    std::shared_ptr<Blackbox::Tasks::ITaskINodeAwakable> GetTaskDeactivate() override { return nullptr; }

    // INodePlayer
    NodePlayer* GetNodePlayer() const override;
    std::shared_ptr<Player> GetPlayer() const override { return player; }

protected:
    // "Sarcophagus 'name'" and the like.
    std::string Describe() const;
    virtual const char* KindName() const = 0;
    virtual const char* AnchorField() const = 0;

    std::string anchorPath;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::Transform> anchor;
    mutable bool offGridReported = false;
};

} // namespace Cindral::Dungeon::Entities
