#pragma once

#include "data/Attribute.h"
#include "data/IAttributable.h"
#include "platform/serialization/Serializable.h"

#include <climits>
#include <memory>
#include <vector>

namespace Cindral::Dungeon::Entities {
class INodeSkillable;
}

namespace Cindral::Dungeon::Data {

class IEquipment;
class ISkillInfo;
class ISkillable;
class Skill;
class SkillBehaviour;
class SkillBehaviourTag;
class SkillBehaviourTask;
class SkillBehaviourType;
class SkillData;

// A unit's run-time skill, with attributes of its own, saved with its owner's record: its item
// and owner, its asset, its behaviours, its tags, kinds of use and tasks, its use checks, its
// attributes, the constraints its values are read with, its use counters, its uses left in the
// turn and its cooldown.
class ISkill : public virtual IAttributable, public Brasswick::Engine::Serializable {
public:
    ISkill() = default;
    // A copy is another skill, with a handle of its own.
    ISkill(const ISkill& other) : IAttributable(other), Brasswick::Engine::Serializable(other) {}
    ISkill& operator=(const ISkill&) { return *this; }

    // Lives exactly as long as this skill; behaviours shared between display skills keep it
    // weakly, so a behaviour never reaches a skill that is gone.
    std::weak_ptr<ISkill* const> GetHandle() const { return handle; }
    // Attaches it to its item (or none) and owner at unit initialisation.
    virtual void Initialize(IEquipment* equipment, ISkillable* owner) = 0;
    // Attaches a skill read from a save to its item (or none) and owner once they are restored.
    virtual void Load(IEquipment* equipment, ISkillable* owner) = 0;
    virtual IEquipment* GetEquipment() const = 0;
    // The owner, or none before Initialize.
    virtual ISkillable* GetSkillable() const = 0;
    // The owner seen as a grid entity; none when it is not one (a skill-tree display owner).
    virtual Entities::INodeSkillable* GetNodeSkillable() const { return nullptr; }
    // Another owner; nothing else changes. A skill that keeps no owner of its own ignores it.
    virtual void UpdateSkillable(ISkillable* /*owner*/) {}
    // The asset it was made from, or the one it was switched to since.
    virtual std::shared_ptr<Skill> GetRefSkill() const = 0;
    // Switches the skill to another asset (a weapon's calm and angry forms); a skill that holds
    // no asset of its own ignores it.
    virtual void UpdateSkill(const std::shared_ptr<Skill>& /*asset*/) {}
    // Null when the skill lists no tag, or no kind of use.
    virtual const SkillBehaviourTag* GetBehaviourTag() const = 0;
    virtual const SkillBehaviourType* GetBehaviourType() const = 0;
    // Its task behaviour (templates of its aiming, execution and attack), or null.
    SkillBehaviourTask* GetBehaviourTask() const;
    // Its own use checks.
    virtual const ISkillInfo* GetInfo() const = 0;
    // The input constraints of every value read for this skill (the asset's list, content).
    virtual const AttributeConstraints& GetConstraints() const = 0;
    // Its use counters; null for a skill that keeps none.
    virtual SkillData* GetData() { return nullptr; }
    virtual const SkillData* GetData() const { return nullptr; }
    // Its behaviours; none by default.
    virtual std::vector<std::shared_ptr<SkillBehaviour>> GetBehaviours() const { return {}; }
    // Its first behaviour that is a T (the kinds derived from T count), or null.
    template <class T>
    std::shared_ptr<T> Get() const
    {
        for (const auto& behaviour : GetBehaviours()) {
            if (auto typed = std::dynamic_pointer_cast<T>(behaviour)) return typed;
        }
        return nullptr;
    }
    // Uses allowed per turn; the largest int when unlimited.
    virtual int GetLimitUseInTurn() const { return INT_MAX; }
    // The limit less this turn's uses (may be negative); the limit for a skill without counters.
    int GetRemainingUseInTurn() const;
    // Turns left before it can be used again: its counters' cooldown, 0 without counters.
    int GetCooldown() const;

    // Rebuilds what the skill derives from its unit's loaded records once a save is restored;
    // a skill that derives nothing does nothing.
    virtual void DidLoad() {}

private:
    std::shared_ptr<ISkill* const> handle = std::make_shared<ISkill* const>(this);
};

} // namespace Cindral::Dungeon::Data
