/*
 * Lists a skill asset's behaviours and moves the asset through an archive, then checks what was
 * read. Serialize goes through the slots in the same order as GetBehaviours, followed by the
 * extras, attributes and constraints. The checks on extras run on each read, while those on use
 * checks and aiming cones run for content files. The aiming checks join two slots, the task and
 * the target, so they come after both are loaded.
 */
#include "data/Skill.h"

#include "blackbox/BlackboxText.h"
#include "data/IAttributeConstraint.h"
#include "data/ISkillBehaviour.h"
#include "data/SkillBehaviourCooldown.h"
#include "data/SkillBehaviourCounter.h"
#include "data/SkillBehaviourDescription.h"
#include "data/SkillBehaviourIcons.h"
#include "data/SkillBehaviourInfo.h"
#include "data/SkillBehaviourInfoDisplay.h"
#include "data/SkillBehaviourMainBar.h"
#include "data/SkillBehaviourOpportunityAttack.h"
#include "data/SkillBehaviourOwnerAttributeModifier.h"
#include "data/SkillBehaviourOwnerBuffable.h"
#include "data/SkillBehaviourOwnerBuffableBeforeAttack.h"
#include "data/SkillBehaviourOwnerBuffableInitialize.h"
#include "data/SkillBehaviourSound.h"
#include "data/SkillBehaviourTacticalPointCost.h"
#include "data/SkillBehaviourTag.h"
#include "data/SkillBehaviourTarget.h"
#include "data/SkillBehaviourTargetBuffable.h"
#include "data/SkillBehaviourTargetInfo.h"
#include "data/SkillBehaviourTask.h"
#include "data/SkillBehaviourType.h"
#include "data/SkillBehaviourVessant.h"
#include "grid/AreaRangeCone.h"
#include "platform/serialization/Archive.h"
#include "tasks/attacks/TaskSkillAttackConeAreaTargetSweepExecute.h"
#include "tasks/attacks/TaskSkillAttackConeAreaTargetsPrepare.h"
#include "tasks/attacks/TaskSkillAttackSingleTargetChainConeAreaPrepare.h"

#include <initializer_list>

namespace Cindral::Dungeon::Data {

Skill::Skill() = default;
Skill::~Skill() = default;

// Builds a new list on each call, sharing the behaviours themselves. An asset with description,
// cooldown and one extra gives those three in that order.
std::vector<std::shared_ptr<SkillBehaviour>> Skill::GetBehaviours() const
{
    std::vector<std::shared_ptr<SkillBehaviour>> held;
    // This order decides which behaviour Get finds first when several match. Elements of an
    // initializer_list are const, so the loop takes each pointer by value and can then move its
    // own copy.
    for (std::shared_ptr<SkillBehaviour> slot : std::initializer_list<std::shared_ptr<SkillBehaviour>>{
             description, icons, sounds, mainBar, infoDisplay, tag, info, type, task, tacticalPointCost, cooldown, target, opportunityAttack, vessant,
             counter, ownerAttributeModifier, ownerBuffableInitialize, ownerBuffable, ownerBuffableBeforeAttack,
             targetBuffable}) {
        if (slot) held.push_back(std::move(slot));
    }
    for (const auto& extra : customs) {
        // Null extras are dropped, so callers may dereference each entry.
        if (extra) held.push_back(extra);
    }
    return held;
}

void Skill::Serialize(Brasswick::Engine::Archive& archive)
{
    ContentAsset::Serialize(archive);
    archive.Field("description", description);
    archive.Field("icons", icons);
    archive.Field("sounds", sounds);
    archive.Field("mainBar", mainBar);
    archive.Field("infoDisplay", infoDisplay);
    archive.Field("tag", tag);
    archive.Field("info", info);
    archive.Field("skillType", type);
    archive.Field("task", task);
    archive.Field("tacticalPointCost", tacticalPointCost);
    archive.Field("cooldown", cooldown);
    archive.Field("target", target);
    archive.Field("opportunityAttack", opportunityAttack);
    archive.Field("vessant", vessant);
    archive.Field("counter", counter);
    archive.Field("ownerAttributeModifier", ownerAttributeModifier);
    archive.Field("ownerBuffableInitialize", ownerBuffableInitialize);
    archive.Field("ownerBuffable", ownerBuffable);
    archive.Field("ownerBuffableBeforeAttack", ownerBuffableBeforeAttack);
    archive.Field("targetBuffable", targetBuffable);
    archive.Field("customs", customs);
    if (archive.IsReading()) {
        for (const auto& extra : customs) {
            // The list is typed for plain behaviours, so a kind meant for a slot would load here
            // too; the cast accepts just those that also implement ISkillBehaviourCustom. Null
            // entries pass, and GetBehaviours leaves them out.
            if (extra && !dynamic_cast<const ISkillBehaviourCustom*>(extra.get())) {
                archive.Fail("customs: a " + Blackbox::BlackboxText::TypeName(typeid(*extra)) + " is not an extra behaviour");
            }
        }
    }
    archive.Field("attributes", attributes);
    archive.Field("constraints", constraints);
    // Checked once every field is read, so a broken field is the error a file reports.
    if (archive.ReadsContentFile() && (!info || !info->info)) {
        // Two cases share this refusal: a slot that is present but empty inside, and no slot at
        // all. The message tells them apart.
        archive.Fail(info ? "info: the slot holds no use checks" : "info: a skill needs its use checks");
    }
    // A chain or circle aim searches its area with the second rule, which must be a cone.
    if (archive.ReadsContentFile() && task &&
        dynamic_cast<const Attacks::Tasks::TaskSkillAttackSingleTargetChainConeAreaPrepare*>(task->prepare.get())) {
        // The size is tested before indexing, so no target, a single rule or a null second rule
        // all end as null. With one rule, 1 > 1 is false and the load is refused below.
        const auto* second = target && target->targetInfos.size() > 1 ? target->targetInfos[1].get() : nullptr;
        // Kinds derived from the cone pass too, and a null range fails the cast like a wrong one.
        if (!second || !dynamic_cast<const Grids::AreaRangeCone*>(second->GetAreaRange())) {
            archive.Fail("target.targetInfos[1].areaRange: a chain or circle aim needs a cone as its second rule");
        }
    }
    // A cone aim and a sweep open their cone with the first rule.
    if (archive.ReadsContentFile() && task &&
        (dynamic_cast<const Attacks::Tasks::TaskSkillAttackConeAreaTargetsPrepare*>(task->prepare.get()) ||
         dynamic_cast<const Attacks::Tasks::TaskSkillAttackConeAreaTargetSweepExecute*>(task->executeAttack.get()))) {
        // Rule 0 is checked apart from rule 1 above, so a task pairing a chain prepare with a
        // sweep execute needs cones in both places.
        const auto* first = target && !target->targetInfos.empty() ? target->targetInfos[0].get() : nullptr;
        if (!first || !dynamic_cast<const Grids::AreaRangeCone*>(first->GetAreaRange())) {
            archive.Fail("target.targetInfos[0].areaRange: a cone aim or a sweep needs a cone as its first rule");
        }
    }
}

} // namespace Cindral::Dungeon::Data
