#pragma once

#include "data/AttributeModifierContainer.h"
#include "data/ISkill.h"
#include "data/SkillBehaviourContainer.h"
#include "data/SkillData.h"

#include <string>

namespace Cindral::Dungeon::Entities {
class INodeSkillable;
}

namespace Cindral::Dungeon::Data {

// The run-time skill made from a skill asset, with no owner until the unit initialises it. It
// holds its own deep copies of the asset's behaviours; with `cache` (display skills: skill trees,
// equipment shown in the hub) every caching skill of one asset shares one copy per behaviour
// class, kept for the whole run. Its attributes start as the asset's. Its asset, its attributes,
// its counters and the flag are saved; the copies are rebuilt and item and owner are the
// restored unit's again on Load.
class ISkillInfo;

class SkillInstance : public ISkill {
public:
    // For the save reader; Load makes it usable.
    SkillInstance();
    SkillInstance(std::shared_ptr<Skill> skill, bool cache);
    ~SkillInstance() override;

    // Binds owner (and the owner as a grid entity when it is one) and item, then the behaviours
    // from last to first, then the counters' back reference.
    void Initialize(IEquipment* item, ISkillable* skillOwner) override;
    // Rebuilds the copies, then binds as Initialize does; the restored counters stay.
    void Load(IEquipment* item, ISkillable* skillOwner) override;
    void DidLoad() override;
    // Another owner; nothing else changes.
    void UpdateSkillable(ISkillable* skillOwner) override;
    IEquipment* GetEquipment() const override { return equipment; }
    ISkillable* GetSkillable() const override { return owner; }
    Entities::INodeSkillable* GetNodeSkillable() const override { return nodeSkillable; }
    std::shared_ptr<Skill> GetRefSkill() const override { return skill; }
    // Takes the asset's behaviours (new copies, initialised) and attributes (the modifiers
    // received stay); the counters, item, owner and flag stay. A null asset changes nothing.
    void UpdateSkill(const std::shared_ptr<Skill>& asset) override;
    const SkillBehaviourTag* GetBehaviourTag() const override;
    const SkillBehaviourType* GetBehaviourType() const override;
    // Its private copy of the asset's checks; none for an asset without checks.
    const ISkillInfo* GetInfo() const override { return info.get(); }
    const AttributeConstraints& GetConstraints() const override;
    AttributeModifierContainer& GetAttributes() override { return attributes; }
    SkillData* GetData() override { return &data; }
    const SkillData* GetData() const override { return &data; }
    std::vector<std::shared_ptr<SkillBehaviour>> GetBehaviours() const override { return behaviours.GetAll(); }
    const SkillBehaviourContainer& GetBehaviourContainer() const { return behaviours; }
    // Its `AttributeSkillLimitUseInTurn` (the asset's, with its modifiers), truncated (none or
    // 0: unlimited), raised by the owner's `BuffEquipmentLimitUsePerTurn` buffs when the skill
    // belongs to an item.
    int GetLimitUseInTurn() const override;
    ISkillable* GetOwner() const { return owner; }
    bool IsCached() const { return cache; }
    // This object's identity as decimal text, for inspecting which run-time skill is which.
    std::string ShowHashCode() const;

    // "refSkill" (required: the asset must still exist), "attributes", "useCache" and "data"
    // (missing from older saves: fresh counters).
    void Serialize(Brasswick::Engine::Archive& archive) override;

private:
    // The asset's attributes, as the skill's own.
    void CopyAttributes();
    // New copies of the asset's behaviours (shared ones with the cache).
    void SetupBehaviours();
    void AddBehaviour(const std::shared_ptr<SkillBehaviour>& assetBehaviour);
    void Attach(IEquipment* item, ISkillable* skillOwner);

    std::shared_ptr<Skill> skill;
    bool cache = false;
    SkillBehaviourContainer behaviours;
    IEquipment* equipment = nullptr;
    ISkillable* owner = nullptr;
    Entities::INodeSkillable* nodeSkillable = nullptr;
    AttributeModifierContainer attributes;
    SkillData data;
    std::shared_ptr<ISkillInfo> info;
};

} // namespace Cindral::Dungeon::Data
