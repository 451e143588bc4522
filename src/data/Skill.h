#pragma once

#include "data/AttributeContainer.h"
#include "data/SkillScriptableObject.h"

#include <memory>
#include <vector>

namespace Cindral::Dungeon::Data {

class IAttributeConstraint;
class SkillBehaviour;
class SkillBehaviourCooldown;
class SkillBehaviourCounter;
class SkillBehaviourDescription;
class SkillBehaviourIcons;
class SkillBehaviourInfo;
class SkillBehaviourInfoDisplay;
class SkillBehaviourMainBar;
class SkillBehaviourOpportunityAttack;
class SkillBehaviourOwnerAttributeModifier;
class SkillBehaviourOwnerBuffable;
class SkillBehaviourOwnerBuffableBeforeAttack;
class SkillBehaviourOwnerBuffableInitialize;
class SkillBehaviourSound;
class SkillBehaviourTacticalPointCost;
class SkillBehaviourTag;
class SkillBehaviourTarget;
class SkillBehaviourTargetBuffable;
class SkillBehaviourTask;
class SkillBehaviourType;
class SkillBehaviourVessant;

// A skill asset (content, shared and read-only): a fixed set of optional behaviour slots, each
// holding at most one behaviour of its kind (or of a kind derived from it), then a list of extra
// behaviours, its own attributes and the constraints its owner's modifiers are read with. A
// missing slot means the skill has no such aspect.
class Skill : public SkillScriptableObject {
public:
    Skill();
    ~Skill() override;

    // The slots, in enumeration order; any may be absent but `info`, which content requires.
    std::shared_ptr<SkillBehaviourDescription> description;
    std::shared_ptr<SkillBehaviourIcons> icons;
    std::shared_ptr<SkillBehaviourSound> sounds;
    std::shared_ptr<SkillBehaviourMainBar> mainBar;
    std::shared_ptr<SkillBehaviourInfoDisplay> infoDisplay;
    std::shared_ptr<SkillBehaviourTag> tag;
    // The use checks every run-time skill copies for itself.
    std::shared_ptr<SkillBehaviourInfo> info;
    std::shared_ptr<SkillBehaviourType> type;
    std::shared_ptr<SkillBehaviourTask> task;
    std::shared_ptr<SkillBehaviourTacticalPointCost> tacticalPointCost;
    std::shared_ptr<SkillBehaviourCooldown> cooldown;
    std::shared_ptr<SkillBehaviourTarget> target;
    std::shared_ptr<SkillBehaviourOpportunityAttack> opportunityAttack;
    // The calm and angry forms of a weapon-spirit skill, on both forms.
    std::shared_ptr<SkillBehaviourVessant> vessant;
    std::shared_ptr<SkillBehaviourCounter> counter;
    std::shared_ptr<SkillBehaviourOwnerAttributeModifier> ownerAttributeModifier;
    // Buffs given to the owner at set-up, on use and just before its attack; buffs given to the
    // targets. The four are unrelated kinds.
    std::shared_ptr<SkillBehaviourOwnerBuffableInitialize> ownerBuffableInitialize;
    std::shared_ptr<SkillBehaviourOwnerBuffable> ownerBuffable;
    std::shared_ptr<SkillBehaviourOwnerBuffableBeforeAttack> ownerBuffableBeforeAttack;
    std::shared_ptr<SkillBehaviourTargetBuffable> targetBuffable;
    // Extra behaviours (ISkillBehaviourCustom kinds), in list order.
    std::vector<std::shared_ptr<SkillBehaviour>> customs;
    AttributeContainer attributes;
    std::vector<std::shared_ptr<IAttributeConstraint>> constraints;

    // The filled slots in slot order, each once, then `customs` in order.
    std::vector<std::shared_ptr<SkillBehaviour>> GetBehaviours() const;
    // The first enumerated behaviour that is a T (kinds derived from T count), or null.
    template <class T>
    std::shared_ptr<T> Get() const
    {
        for (const auto& behaviour : GetBehaviours()) {
            if (auto typed = std::dynamic_pointer_cast<T>(behaviour)) return typed;
        }
        return nullptr;
    }
    AttributeContainer& GetAttributes() { return attributes; }
    const std::vector<std::shared_ptr<IAttributeConstraint>>& GetConstraints() const { return constraints; }

    std::string_view TypeName() const override { return "Skill"; }
    // Each slot under its name after the asset's own, then "customs" (each an extra kind),
    // "attributes" and "constraints". A content file's "type" names its asset type, so the kind
    // of use is written as "skillType". A content file without an info slot holding checks is
    // refused: every run-time skill needs its own copy of them.
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Data
