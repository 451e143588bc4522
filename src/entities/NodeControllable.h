#pragma once

#include "data/AttributeModifierContainer.h"
#include "data/EquipmentContainer.h"
#include "data/SkillContainer.h"
#include "entities/INodeControllable.h"
#include "entities/NodeAttachment.h"

#include <memory>
#include <unordered_set>
#include <vector>

namespace Cindral::Dungeon::Entities {

class NodeControllableData;

// The unit base, in its least form. Here: a unit node with its data record and attributes,
// handing its grid operations to the Node beside it, saveable while bound to its Node (its
// record, then the Node's). Whether it is in the battle is its record's active flag. The other
// capabilities answer plain defaults (no side, empty skill and equipment containers, no
// tasks); turns, skills, equipment and the data-net come with the unit base work.
class NodeControllable : public NodeAttachment, public virtual INodeControllable {
public:
    NodeControllable();
    ~NodeControllable() override;

    Data::AttributeModifierContainer& GetAttributes() override { return attributes; }

    // INode: the record; the setter keeps a record of the kind's data class only (null otherwise).
    std::shared_ptr<Saves::ISavedInjectable> Data() const override;
    void Data(std::shared_ptr<Saves::ISavedInjectable> value) override;

    // INodeSaveable: the entity that set the unit up (the record's link); no tasks yet.
    IEntity* GetEntity() const override;
    std::shared_ptr<Blackbox::Tasks::ITaskSaveData> GetSaveTask() override { return nullptr; }
    std::shared_ptr<Blackbox::Tasks::ITaskInjectData> GetInjectTask() override { return nullptr; }
    std::shared_ptr<Blackbox::Tasks::ITaskLoadData> GetLoadTask() override { return nullptr; }
    std::shared_ptr<Blackbox::Tasks::ITaskLoadData> GetLoadTaskPostAScan() override { return nullptr; }

    // INodePlayer: no side yet.
    NodePlayer* GetNodePlayer() const override { return nullptr; }
    std::shared_ptr<Player> GetPlayer() const override { return nullptr; }

    // INodeSkillable: no skill or item is made yet, so both containers stay empty until the unit
    // base fills them.
    Data::SkillContainer& GetSkills() override { return skills; }
    Data::EquipmentContainer& GetEquipments() override { return equipments; }
    Brasswick::Engine::GameObject* GetDefaultSearchPoint() const override { return nullptr; }
    std::vector<Brasswick::Engine::GameObject*> GetSearchPoints() const override { return {}; }
    bool CanDoAction() const override { return false; }
    bool CanUseTacticalPoint() const override { return false; }
    std::vector<std::shared_ptr<Data::IEquipment>> GetEquipedEquipments() const override { return equipments.Gets(); }
    std::vector<std::shared_ptr<Data::ISkill>> GetEquipedSkills() const override { return {}; }

    // INodeMovable
    Grids::GridManager::GRID GetGrid() const override { return Grids::GridManager::GRID::Grid_1x1; }
    Brasswick::Engine::Seeker* GetSeeker() const override { return nullptr; }
    NodeTraversalProvider* GetTraversalProvider() const override { return nullptr; }

    // INodeLumivellable and INodeControllable: plain stored flags and counters.
    bool GetInMainLumivellRange() const override { return inMainLumivellRange; }
    void SetInMainLumivellRange(bool value) override { inMainLumivellRange = value; }
    bool GetInWeakLumivellRange() const override { return inWeakLumivellRange; }
    void SetInWeakLumivellRange(bool value) override { inWeakLumivellRange = value; }
    bool GetHasBeenInMainLumivell() const override { return hasBeenInMainLumivell; }
    void SetHasBeenInMainLumivell(bool value) override { hasBeenInMainLumivell = value; }
    bool GetHasBeenInWeakLumivell() const override { return hasBeenInWeakLumivell; }
    void SetHasBeenInWeakLumivell(bool value) override { hasBeenInWeakLumivell = value; }
    // The record's flag: false without a record, and the setter does nothing then.
    bool IsActive() const override;
    void SetActive(bool value) override;
    void SetEndedTurn(bool value) override { endedTurn = value; }
    bool HasEndedTurn() const override { return endedTurn; }
    void SetAiActivated(bool value) override { aiActivated = value; }
    bool AiActivated() const override { return aiActivated; }
    void DoAction() override { ++nbAction; }
    void ResetAction() override { nbAction = 0; }
    int GetNbAction() const override { return nbAction; }
    const std::unordered_set<Grids::GridNode*>& GetMainLumivellRange() const override { return mainLumivellRange; }
    const std::unordered_set<Grids::GridNode*>& GetWeakLumivellRange() const override { return weakLumivellRange; }
    void SetLumivellRange(std::unordered_set<Grids::GridNode*> mainNodes,
                          std::unordered_set<Grids::GridNode*> weakNodes) override;
    Exploration::AWAKE_LEVEL GetAwakeLevel() const override { return Exploration::AWAKE_LEVEL::LEVEL_0; }
    Brasswick::Engine::Sprite* GetAvatarNormal() const override { return nullptr; }
    Brasswick::Engine::Sprite* GetAvatarDisable() const override { return nullptr; }
    Brasswick::Engine::Material* GetAvatarMaterial() const override { return nullptr; }
    // One entry for the unit, initiative 0 until the attributes give it.
    std::vector<std::shared_ptr<Battle::TurnEntityControllable>> GetTurnEntityControllables() override;
    Brasswick::Engine::Guid GetEntityDataGuid() const override { return {}; }

protected:
    // Whether a record is of the kind's data class.
    virtual bool AcceptsData(const Saves::ISavedInjectable& record) const;
    // The data setup's link: the record remembers the entity, and the unit keeps it alive for as
    // long as the unit lives (a restored unit's entity has no other owner once the save record
    // that made it is replaced). Throws std::logic_error (naming the kind) when the unit has no
    // record.
    void BindEntity(IEntity* entity, const char* kind);

    std::shared_ptr<Saves::ISavedInjectable> data;
    Data::AttributeModifierContainer attributes;
    Data::SkillContainer skills;
    Data::EquipmentContainer equipments;

private:
    std::shared_ptr<IEntity> entityOwner;
    bool inMainLumivellRange = false;
    bool inWeakLumivellRange = false;
    bool hasBeenInMainLumivell = false;
    bool hasBeenInWeakLumivell = false;
    bool endedTurn = false;
    bool aiActivated = false;
    int nbAction = 0;
    std::unordered_set<Grids::GridNode*> mainLumivellRange;
    std::unordered_set<Grids::GridNode*> weakLumivellRange;
};

} // namespace Cindral::Dungeon::Entities
