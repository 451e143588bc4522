#pragma once

#include "data/AttributeModifierContainer.h"
#include "data/ISkill.h"
#include "data/SkillData.h"
#include "data/SkillInfo.h"

namespace Cindral::Dungeon::Data {

// The run-time skill made from a skill asset, with no owner until the unit initialises it. Its
// attributes start as the asset's. `cache` false gives the skill private copies of the asset's
// behaviours (which come with the skill work), true shares them per asset. Here: the tag and
// kind behaviours hold nothing that changes in play, so the asset's own are read. Its asset, its
// attributes, its counters and the flag are saved; item and owner are the restored unit's again
// on Load.
class SkillInstance : public ISkill {
public:
    // For the save reader; Load makes it usable.
    SkillInstance();
    SkillInstance(std::shared_ptr<Skill> skill, bool cache);
    ~SkillInstance() override;

    void Initialize(IEquipment* item, ISkillable* skillOwner) override
    {
        equipment = item;
        owner = skillOwner;
    }
    // Nothing of the skill is rebuilt from its asset yet, so it attaches as Initialize does.
    void Load(IEquipment* item, ISkillable* skillOwner) override { Initialize(item, skillOwner); }
    IEquipment* GetEquipment() const override { return equipment; }
    ISkillable* GetSkillable() const override { return owner; }
    std::shared_ptr<Skill> GetRefSkill() const override { return skill; }
    // Takes the asset's behaviours and attributes (the modifiers received stay); the counters,
    // item, owner and flag stay. A null asset changes nothing.
    void UpdateSkill(const std::shared_ptr<Skill>& asset) override;
    const SkillBehaviourTag* GetBehaviourTag() const override;
    const SkillBehaviourType* GetBehaviourType() const override;
    const ISkillInfo* GetInfo() const override { return &info; }
    const AttributeConstraints& GetConstraints() const override;
    AttributeModifierContainer& GetAttributes() override { return attributes; }
    SkillData* GetData() override { return &data; }
    const SkillData* GetData() const override { return &data; }
    std::vector<std::shared_ptr<SkillBehaviour>> GetBehaviours() const override;
    // Its `AttributeSkillLimitUseInTurn` (the asset's, with its modifiers), truncated (none or
    // 0: unlimited), raised by the owner's `BuffEquipmentLimitUsePerTurn` buffs when the skill
    // belongs to an item.
    int GetLimitUseInTurn() const override;
    ISkillable* GetOwner() const { return owner; }
    bool IsCached() const { return cache; }

    // "refSkill" (required: the asset must still exist), "attributes", "useCache" and "data"
    // (missing from older saves: fresh counters).
    void Serialize(Brasswick::Engine::Archive& archive) override;

private:
    // The asset's attributes, as the skill's own.
    void CopyAttributes();

    std::shared_ptr<Skill> skill;
    bool cache = false;
    IEquipment* equipment = nullptr;
    ISkillable* owner = nullptr;
    AttributeModifierContainer attributes;
    SkillData data;
    SkillInfo info{this};
};

} // namespace Cindral::Dungeon::Data
