#pragma once

#include "data/AttributeModifierContainer.h"
#include "data/ISkill.h"
#include "platform/serialization/Archive.h"

#include <memory>

// A run-time skill with nothing of its own: no asset, item, owner, tag, kind of use, checks or
// counters, and nothing saved. Test skills derive from it and add the one thing they show.
class BareSkill : public Cindral::Dungeon::Data::ISkill {
public:
    void Initialize(Cindral::Dungeon::Data::IEquipment*, Cindral::Dungeon::Data::ISkillable*) override {}
    void Load(Cindral::Dungeon::Data::IEquipment*, Cindral::Dungeon::Data::ISkillable*) override {}
    Cindral::Dungeon::Data::IEquipment* GetEquipment() const override { return nullptr; }
    Cindral::Dungeon::Data::ISkillable* GetSkillable() const override { return nullptr; }
    std::shared_ptr<Cindral::Dungeon::Data::Skill> GetRefSkill() const override { return nullptr; }
    const Cindral::Dungeon::Data::SkillBehaviourTag* GetBehaviourTag() const override { return nullptr; }
    const Cindral::Dungeon::Data::SkillBehaviourType* GetBehaviourType() const override { return nullptr; }
    const Cindral::Dungeon::Data::ISkillInfo* GetInfo() const override { return nullptr; }
    const Cindral::Dungeon::Data::AttributeConstraints& GetConstraints() const override { return constraints; }
    Cindral::Dungeon::Data::AttributeModifierContainer& GetAttributes() override { return attributes; }
    void Serialize(Brasswick::Engine::Archive&) override {}

private:
    Cindral::Dungeon::Data::AttributeConstraints constraints;
    Cindral::Dungeon::Data::AttributeModifierContainer attributes;
};
