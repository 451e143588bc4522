#pragma once

#include "data/AttributeModifierContainer.h"
#include "data/IEquipment.h"

#include <memory>
#include <string>

namespace Cindral::Dungeon::Data {

class IEquipmentInfo;

// The run-time item. Unit, definition and hub-record items get private deep copies of the asset's
// behaviours; preview items (`useCache`) share one copy per behaviour class of their asset, so
// showing an item again copies nothing. The asset, the modifier container, the records and the
// slot record are saved; the behaviours are copied from the asset again on Load.
class EquipmentInstance : public IEquipment {
public:
    // For the save reader; Load makes it usable.
    EquipmentInstance();
    EquipmentInstance(std::shared_ptr<Equipment> equipment, bool useCache);
    ~EquipmentInstance() override;
    EquipmentInstance(const EquipmentInstance&) = delete;
    EquipmentInstance& operator=(const EquipmentInstance&) = delete;

    std::shared_ptr<Equipment> GetRefEquipment() const override { return refEquipment; }
    bool UseCache() const override { return useCache; }
    void Load(ISkillable* owner) override;
    void Initialize(ISkillable* owner) override;
    ISkillable* GetSkillable() const override { return skillable; }
    Entities::INodeSkillable* GetNodeSkillable() const override { return nodeSkillable; }
    int GetRemainingUseInTurn() const override;
    int GetLimitUseInTurn() const override;
    std::shared_ptr<IEquipmentBehaviour> Get(const std::type_info& kind) const override { return behaviours.Get(kind); }
    using IEquipment::Get;
    EquipmentBehaviourContainer& GetBehaviours() override { return behaviours; }
    const EquipmentBehaviourContainer& GetBehaviours() const override { return behaviours; }
    std::shared_ptr<EquipmentBehaviourTag> GetBehaviourTag() const override;
    IEquipmentInfo& GetInfo() override { return *info; }
    EquipmentData& GetDefaultData() override { return data; }
    const EquipmentData& GetDefaultData() const override { return data; }
    AttributeModifierContainer& GetAttributes() override { return skillsAttributeModifierContainer; }

    // The item's hash code as decimal text, for inspection.
    std::string ShowHashCode() const;

    // "refEquipment" (required: the asset must still exist), "skillsAttributeModifierContainer",
    // "data" and "info".
    void Serialize(Brasswick::Engine::Archive& archive) override;

protected:
    // A new behaviour container from the asset, then the slot record learns its item. A fresh
    // item gets a default record per behaviour; a loading one keeps its saved records.
    void SetupBehaviours(bool loading);
    void AddBehaviour(const std::shared_ptr<IEquipmentBehaviour>& assetBehaviour, bool loading);

private:
    void AttachTo(ISkillable* owner);
    // A loaded item whose asset has gained a behaviour since it was saved gets a record for it.
    void AddMissingRecords();

    std::shared_ptr<Equipment> refEquipment;
    bool useCache = false;
    EquipmentBehaviourContainer behaviours;
    ISkillable* skillable = nullptr;
    Entities::INodeSkillable* nodeSkillable = nullptr;
    AttributeModifierContainer skillsAttributeModifierContainer;
    EquipmentData data;
    std::shared_ptr<IEquipmentInfo> info;
};

} // namespace Cindral::Dungeon::Data
