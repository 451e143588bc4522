/*
 * Turns a hit whose damage is already dealt into feedback steps. ManageSteps raises the damage
 * event, then builds one floating text and passes it to the helpers, which add their lines to it
 * while queuing their sounds. The text itself is queued after those sounds, followed by the
 * attacker's remark, the life bars and the turn panel. Armour breakers change the unit's life
 * along the way, so a second ManageSteps call would raise the event and apply the breakers again.
 */
#include "actions/ActionINodeDestroyableDamage.h"

#include "actions/HitFeedback.h"
#include "actions/LifeBars.h"
#include "blackbox/StepFmodEventPlayOneShot.h"
#include "data/BuffAcid.h"
#include "data/BuffArmorBreaker.h"
#include "data/BuffBurn.h"
#include "data/BuffContainer.h"
#include "data/ISkill.h"
#include "data/SkillBehaviourTargetBuffable.h"
#include "entities/ColorConstant.h"
#include "entities/EntityLife.h"
#include "entities/INodeBuffable.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodeDestroyableExtensions.h"
#include "entities/INodeSkillable.h"
#include "grid/HitInfoValues.h"
#include "grid/IHitInfo.h"
#include "grid/TargetDestroyableInfo.h"
#include "helpers/NodeName.h"
#include "localization/I2LocalizationManager.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "tasks/exploration/BattleGameplayConfig.h"
#include "timelines/StepHUDINodeDestroyableHealthRefresh.h"
#include "timelines/StepHUDINodeTextInfoShow.h"
#include "timelines/StepUITurnEntitiesRefresh.h"

#include <utility>

namespace Cindral::Dungeon::Actions {

namespace {

using TYPE = Entities::EntityLife::TYPE;

// Shared by the unit's floating text and the attacker's remark.
constexpr float TEXT_DURATION = 2.5f;
// A commander hit from this close (or closer) keeps quiet.
constexpr float REACTION_DISTANCE = 3.0f;

constexpr const char* SFX_ABSORBED = "event:/SFX/M_Sfx_DamageAbsorbed";
constexpr const char* SFX_CRITICAL = "event:/SFX/M_Sfx_Critical_2d";
constexpr const char* SFX_ARMOR_BREAK = "event:/UI/UI_FIGHT/M_UI_fight_Vessant_MinimumDamage";
constexpr const char* SFX_ACID = "event:/SFX/M_Sfx_Acid_Damage_2d";
constexpr const char* SFX_BURN = "event:/SFX/M_Sfx_Burn_Damage_2d";

} // namespace

ActionINodeDestroyableDamage::ActionINodeDestroyableDamage(Entities::INodeDestroyable* unit,
                                                           std::shared_ptr<const Grids::IHitInfo> hitInfo,
                                                           Data::ISkill* skill)
    : ActionINodeDestroyable(unit), hitInfo(std::move(hitInfo)), skill(skill)
{
}

// The flag is read while the steps are built, so it has to be set before ManageSteps runs. The
// action itself is returned so that calls can be chained.
ActionINodeDestroyableDamage& ActionINodeDestroyableDamage::SetDisableDialog(bool value)
{
    disableDialog = value;
    return *this;
}

// With this set the text is still built and filled, just not queued, so the armour breakers take
// effect all the same.
ActionINodeDestroyableDamage& ActionINodeDestroyableDamage::SetDisableDialogDamage(bool value)
{
    disableDialogDamage = value;
    return *this;
}

void ActionINodeDestroyableDamage::ManageSteps()
{
    using HIT_TYPE = Grids::DamageConstant::HIT_TYPE;
    using DAMAGE_TYPE = Grids::DamageConstant::DAMAGE_TYPE;
    if (!item || !hitInfo) return;
    Entities::EntityLife* life = item->GetLife();
    if (!life) {
        Brasswick::Engine::Log::Error("[ActionINodeDestroyableDamage] " + Config::NodeName::Of(item) +
                                      " has no life: its damage is not shown");
        return;
    }

    // The raw values count, overkill included.
    const int total = hitInfo->GetValues().Total();
    // Raised before the armour breakers run, so listeners do not yet see the armour those take.
    // They get a bare pointer to a hit whose ownership this action shares.
    OnUnitDamaged.Invoke(total, item, hitInfo.get());

    const std::string damages = Entities::INodeDestroyableExtensions::GetDamages(item, hitInfo.get(), total);
    auto text = std::make_shared<Timelines::StepHUDINodeTextInfoShow>(item, TEXT_DURATION);
    const DAMAGE_TYPE damageType = hitInfo->GetDamageType();
    // A hit of type NONE shows no damage line and, even with a total of 0, plays no absorbed
    // sound. With another type, a total of 0 gets both the line and the sound.
    if (damageType != DAMAGE_TYPE::NONE) {
        text->SetLineDamage(damages, damageType);
        if (total == 0) AppendStep(std::make_shared<Blackbox::Steps::StepFmodEventPlayOneShot>(SFX_ABSORBED));
    }
    if (hitInfo->GetHitType() == HIT_TYPE::HIT_CRITICAL) {
        text->SetLine(Boot::I2LocalizationManager::TranslateAndFormat("HUD/ActionCritical"), HitFeedback::RED);
        AppendStep(std::make_shared<Blackbox::Steps::StepFmodEventPlayOneShot>(SFX_CRITICAL));
    }
    // The order of these calls is the order of the lines in the text: damage, critical, reaction,
    // armour break, acid, burn.
    AddTargetReaction(*text);
    // A miss, or a hit that ignores other buffs, breaks no armour and gets no acid or burn line.
    if (hitInfo->HasHit() && !hitInfo->IgnoreOtherBuff()) {
        ApplyArmorBreakers(*text);
        AddSkillBuffLines(*text);
    }
    if (!disableDialogDamage) {
        text->SetInstant();
        AppendStep(text);
    }
    AppendSourceReaction();

    // Built last, after the breakers have changed the armour.
    for (auto& step : LifeBars::Steps(item, true)) AppendStep(std::move(step));
    AppendStep(std::make_shared<Timelines::StepUITurnEntitiesRefresh>());
}

void ActionINodeDestroyableDamage::AddTargetReaction(Timelines::StepHUDINodeTextInfoShow& text) const
{
    const auto& info = hitInfo->GetInfo();
    auto* source = dynamic_cast<Entities::INode*>(info ? info->Source() : nullptr);
    // The hit needs a source that is a node, and a commander who hurt itself stays silent.
    if (!source || disableDialog || !HitFeedback::IsCommander(item) || source == item) return;
    // A distance of exactly 3 is still quiet; 3.5 goes on to the draw.
    if (Exploration::BattleGameplayConfig::GetDistance(*source, *item) <= REACTION_DISTANCE) return;
    const bool dead = HitFeedback::IsDead(item);
    // Just a draw of 0 brings a line, so the reaction does not follow every hit.
    if (Brasswick::Engine::Random::Range(0, 2) != 0) return;
    text.SetLine(dead ? HitFeedback::PickLine({"Battle_Dialog/Forgewright_Killed_1"})
                      : HitFeedback::PickLine({"Battle_Dialog/Forgewright_Hurt_1"}),
                 Entities::ColorConstant::msgActionStandard);
}

void ActionINodeDestroyableDamage::ApplyArmorBreakers(Timelines::StepHUDINodeTextInfoShow& text)
{
    const auto& info = hitInfo->GetInfo();
    // The breakers are buffs of the attacker, so a source that cannot hold buffs ends here with
    // the text untouched.
    auto* source = dynamic_cast<Entities::INodeBuffable*>(info ? info->Source() : nullptr);
    if (!source) return;
    // A hit that names no target falls back to the unit of this action.
    Entities::INodeDestroyable* target = info->GetTarget() ? info->GetTarget() : item;
    const Entities::EntityLife* targetLife = target->GetLife();
    if (!targetLife) return;
    // The armour is noted before the breakers run, and the loss is the difference afterwards. With
    // physical armour going from 30 to 20 and energy armour staying at 10, the losses are 10 and
    // 0, and the line is shown with 10 first, then 0.
    const int energeticBefore = targetLife->Get(TYPE::ARMOR_ENERGETIC);
    const int physicalBefore = targetLife->Get(TYPE::ARMOR_PHYSICAL);
    for (const auto& breaker : source->GetBuffs().Gets<Data::BuffArmorBreaker>()) {
        if (breaker) breaker->Apply(item);
    }
    const int energeticRemoved = energeticBefore - targetLife->Get(TYPE::ARMOR_ENERGETIC);
    const int physicalRemoved = physicalBefore - targetLife->Get(TYPE::ARMOR_PHYSICAL);
    // Breakers that took nothing from either pool leave no line, sound or bar refresh.
    if (energeticRemoved == 0 && physicalRemoved == 0) return;
    text.SetLine(Boot::I2LocalizationManager::TranslateAndFormat("Effects/HUD_Break_Armors", {physicalRemoved, energeticRemoved}),
                 HitFeedback::WHITE);
    AppendStep(std::make_shared<Blackbox::Steps::StepFmodEventPlayOneShot>(SFX_ARMOR_BREAK));
    AppendStep(std::make_shared<Timelines::StepHUDINodeDestroyableHealthRefresh>(item));
}

void ActionINodeDestroyableDamage::AddSkillBuffLines(Timelines::StepHUDINodeTextInfoShow& text)
{
    // The skill may be null; the hit then simply has no buff lines.
    const auto behaviour = skill ? skill->Get<Data::SkillBehaviourTargetBuffable>() : nullptr;
    if (!behaviour) return;
    if (behaviour->GetBuff<Data::BuffAcid>()) {
        text.SetLine(Boot::I2LocalizationManager::TranslateAndFormat("Skill/AcidBuff"), HitFeedback::ACID);
        AppendStep(std::make_shared<Blackbox::Steps::StepFmodEventPlayOneShot>(SFX_ACID));
    }
    // Checked apart from acid, so a skill that carries both buffs adds two lines and two sounds.
    if (behaviour->GetBuff<Data::BuffBurn>()) {
        text.SetLine(Boot::I2LocalizationManager::TranslateAndFormat("Skill/BurnBuff"), HitFeedback::BURN);
        AppendStep(std::make_shared<Blackbox::Steps::StepFmodEventPlayOneShot>(SFX_BURN));
    }
}

void ActionINodeDestroyableDamage::AppendSourceReaction()
{
    const auto& info = hitInfo->GetInfo();
    auto* source = dynamic_cast<Entities::INode*>(info ? info->Source() : nullptr);
    // Reading the target through info needs no null check of its own: a source that is not null
    // can only have come from an existing info.
    if (!source || disableDialog || !HitFeedback::IsCommander(source) || source == info->GetTarget()) return;
    const bool dead = HitFeedback::IsDead(item);
    if (Brasswick::Engine::Random::Range(0, 2) != 0) return;
    // A kill has its single line; a target still alive gives PickLine two candidates.
    const std::string line = dead ? HitFeedback::PickLine({"Battle_Dialog/Forgewright_KillTarget_1"})
                                  : HitFeedback::PickLine({"Battle_Dialog/Forgewright_MeleeAttackPreHit_1",
                                                           "Battle_Dialog/Forgewright_RangeAttackHit_1"});
    AppendStep(HitFeedback::Spoken(source, TEXT_DURATION, line));
}

} // namespace Cindral::Dungeon::Actions
