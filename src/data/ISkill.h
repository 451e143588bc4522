#pragma once

#include "data/Attribute.h"
#include "data/IAttributable.h"
#include "platform/serialization/Serializable.h"

#include <memory>

namespace Cindral::Dungeon::Data {

class IEquipment;
class ISkillInfo;
class ISkillable;
class Skill;
class SkillBehaviourTag;
class SkillBehaviourType;

// A unit's run-time skill, with attributes of its own, saved with its owner's record. Here: its
// item and owner, its asset, its tags and kinds of use, its use checks, its attributes and the
// constraints its values are read with; the rest of its contract comes with the skill work.
class ISkill : public virtual IAttributable, public Brasswick::Engine::Serializable {
public:
    // Attaches it to its item (or none) and owner at unit initialisation.
    virtual void Initialize(IEquipment* equipment, ISkillable* owner) = 0;
    // Attaches a skill read from a save to its item (or none) and owner once they are restored.
    virtual void Load(IEquipment* equipment, ISkillable* owner) = 0;
    virtual IEquipment* GetEquipment() const = 0;
    // The owner, or none before Initialize.
    virtual ISkillable* GetSkillable() const = 0;
    // The asset it was made from.
    virtual std::shared_ptr<Skill> GetSkill() const = 0;
    // Null when the skill lists no tag, or no kind of use.
    virtual const SkillBehaviourTag* GetBehaviourTag() const = 0;
    virtual const SkillBehaviourType* GetBehaviourType() const = 0;
    // Its own use checks.
    virtual const ISkillInfo* GetInfo() const = 0;
    // The input constraints of every value read for this skill (the asset's list, content).
    virtual const AttributeConstraints& GetConstraints() const = 0;
    // Rebuilds what the skill derives from its unit's loaded records once a save is restored;
    // a skill that derives nothing does nothing.
    virtual void DidLoad() {}
};

} // namespace Cindral::Dungeon::Data
