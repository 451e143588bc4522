#pragma once

#include "data/AttributeContainer.h"
#include "platform/content/ContentAsset.h"

#include <memory>
#include <vector>

namespace Cindral::Dungeon::Data {

class IAttributeConstraint;
class SkillBehaviour;
class SkillBehaviourCooldown;
class SkillBehaviourCustomGetDamageToDeal;
class SkillBehaviourOwnerBuffableBeforeAttack;
class SkillBehaviourTarget;
class SkillBehaviourTask;
class SkillBehaviourOwnerBuffableInitialize;
class SkillBehaviourTag;
class SkillBehaviourType;
class SkillBehaviourVessant;

// A skill asset (content). Here: its tags, kinds of use and cooldown, its own attributes (the
// stock it consumes, whether it breaks or repairs its item...) and the constraints its values are
// read with; its other behaviours come with the skill work.
class Skill : public Brasswick::Engine::ContentAsset {
public:
    Skill();
    ~Skill() override;

    // Any may be absent: no tag, no kind, no cooldown.
    std::shared_ptr<SkillBehaviourTag> tag;
    std::shared_ptr<SkillBehaviourType> type;
    std::shared_ptr<SkillBehaviourCooldown> cooldown;
    // Its targeting rules, its task, a damage of its own and the buffs it gives before attacking.
    std::shared_ptr<SkillBehaviourTarget> target;
    std::shared_ptr<SkillBehaviourTask> task;
    std::shared_ptr<SkillBehaviourCustomGetDamageToDeal> customDamage;
    std::shared_ptr<SkillBehaviourOwnerBuffableBeforeAttack> ownerBuffableBeforeAttack;
    // The buffs the skill gives its owner at initialisation.
    std::shared_ptr<SkillBehaviourOwnerBuffableInitialize> ownerBuffableInitialize;
    // The calm and angry forms of a weapon-spirit skill, on both forms.
    std::shared_ptr<SkillBehaviourVessant> vessant;
    AttributeContainer attributes;
    std::vector<std::shared_ptr<IAttributeConstraint>> constraints;

    // The behaviours its slots hold, in slot order, absent ones left out.
    std::vector<std::shared_ptr<SkillBehaviour>> GetBehaviours() const;

    std::string_view TypeName() const override { return "Skill"; }
    // "tag", "type", "cooldown", "target", "task", "customDamage", "ownerBuffableBeforeAttack",
    // "ownerBuffableInitialize", "vessant", "attributes" and "constraints" after the asset's own. A content file's
    // "type" names its asset type, so the kind of use is written as "skillType".
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Data
