/*
 * Predicts what an attack would do to a target and turns the result into HUD text, giving numbers
 * only where the scan rule allows it. A damage range goes through GetPredictedDamages, which takes
 * off armour, and the optional range that comes back feeds both the text and the death test. An
 * empty range means unknown and is carried through as such. The functions keep no state of their
 * own, so an answer holds only for the moment of the call.
 */
#include "entities/INodeDestroyableExtensions.h"

#include "data/SkillBehaviourTargetInfoValue.h"
#include "entities/EntityLife.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodeMovable.h"
#include "entities/INodePlayerExtensions.h"
#include "localization/I2LocalizationManager.h"

#include <algorithm>

namespace Cindral::Dungeon::Entities {

namespace {

constexpr const char* kUnknownDamage = "HUD/UnknownDamage";
constexpr const char* kDamageDealt = "HUD/DamageDealt";

// An end of the range less the armour, never below 0 nor above what it was.
int LessArmour(int value, int armour)
{
    // The inner min matters when armour is negative: 5 against -2 stays 5 instead of rising to 7.
    // Against 8 the outer max turns -3 into 0.
    return std::max(0, std::min(value, value - armour));
}

} // namespace

bool INodeDestroyableExtensions::IsScanned(const INodeDestroyable* node)
{
    if (!node) return false;
    return !INodePlayerExtensions::IsScannable(node) || node->GetHasBeenInMainLumivell();
}

std::optional<INodeDestroyableExtensions::Range>
INodeDestroyableExtensions::GetPredictedDamages(const INodeDestroyable* target, DAMAGE_TYPE type, const Range& value)
{
    int min = value.Min();
    int max = value.Max();
    // Returns before the scan test, so even a null target gets the range back.
    if (type == DAMAGE_TYPE::HEALTH) return Range{min, max};
    if (!IsScanned(target)) return std::nullopt;
    if (type == DAMAGE_TYPE::HEALTH_PHYSICAL || type == DAMAGE_TYPE::HEALTH_ENERGETIC) {
        // GetLife is not const in the interface, hence the cast; the pools are only read here.
        const EntityLife* life = const_cast<INodeDestroyable*>(target)->GetLife();
        const EntityLife::TYPE pool =
            type == DAMAGE_TYPE::HEALTH_PHYSICAL ? EntityLife::TYPE::ARMOR_PHYSICAL : EntityLife::TYPE::ARMOR_ENERGETIC;
        const int armour = life ? life->Get(pool) : 0;
        // Each end loses the armour separately: 4-6 against 5 becomes 0-1.
        min = LessArmour(min, armour);
        max = LessArmour(max, armour);
    }
    return Range{min, max};
}

std::optional<INodeDestroyableExtensions::Range>
INodeDestroyableExtensions::GetPredictedDamages(const INodeDestroyable* target, DAMAGE_TYPE type,
                                                const Data::SkillBehaviourTargetInfoValue* value)
{
    if (!value) return std::nullopt;
    return GetPredictedDamages(target, type, value->GetDamage());
}

std::string INodeDestroyableExtensions::GetPredictedDamagesText(const INodeDestroyable*,
                                                                const std::optional<Range>& range)
{
    if (!range) return Boot::I2LocalizationManager::TranslateAndFormat(kUnknownDamage);
    return range->GetText();
}

bool INodeDestroyableExtensions::GetPredictedDeath(const INodeDestroyable* target, const std::optional<Range>& range)
{
    if (!range || !IsScanned(target)) return false;
    const EntityLife* life = const_cast<INodeDestroyable*>(target)->GetLife();
    // The range must already be net of armour. Its lower end decides, so 4-6 on 5 health is no
    // predicted death.
    return life && range->Min() >= life->Get(EntityLife::TYPE::HEALTH);
}

std::string INodeDestroyableExtensions::GetDamages(const INodeDestroyable* target, const Grids::IHitInfo*,
                                                   int totalDamage)
{
    if (!IsScanned(target)) return Boot::I2LocalizationManager::TranslateAndFormat(kUnknownDamage);
    return Boot::I2LocalizationManager::TranslateAndFormat(kDamageDealt, {totalDamage});
}

bool INodeDestroyableExtensions::CanBePushedBack(const INodeDestroyable* target)
{
    return target && target->GetSize() <= 1 && dynamic_cast<const INodeMovable*>(target) != nullptr;
}

} // namespace Cindral::Dungeon::Entities
