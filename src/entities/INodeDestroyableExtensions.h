#pragma once

#include "framework/Utils/ValueRange.h"
#include "grid/DamageConstant.h"

#include <optional>
#include <string>

namespace Cindral::Dungeon::Data {
class SkillBehaviourTargetInfoValue;
}
namespace Cindral::Dungeon::Grids {
class IHitInfo;
}

namespace Cindral::Dungeon::Entities {

class INodeDestroyable;

// Rules on entities that can be damaged: whether the player has scanned one, what damage it
// would take and whether that kills it, and the texts the HUD shows for them.
class INodeDestroyableExtensions {
public:
    using Range = Brasswick::Utils::ValueRangeInt;
    using DAMAGE_TYPE = Grids::DamageConstant::DAMAGE_TYPE;

    // False for null; else true unless the entity is of a side the player scans and has never
    // been inside a main data-net range.
    static bool IsScanned(const INodeDestroyable* node);

    // The damage the target would take from `value`: health damage as given, scanned or not;
    // any other type only on a scanned target (else none), health-through-armour types less
    // the matching current armour (each end kept between 0 and itself).
    static std::optional<Range> GetPredictedDamages(const INodeDestroyable* target, DAMAGE_TYPE type, const Range& value);
    // None for a null value; else the above with the value's range.
    static std::optional<Range> GetPredictedDamages(const INodeDestroyable* target, DAMAGE_TYPE type,
                                                    const Data::SkillBehaviourTargetInfoValue* value);
    // "5", "4-6", or the unknown-damage text for none.
    static std::string GetPredictedDamagesText(const INodeDestroyable* target, const std::optional<Range>& range);
    // Whether the least of the range kills the scanned target; false for none or unscanned.
    static bool GetPredictedDeath(const INodeDestroyable* target, const std::optional<Range>& range);
    // The dealt-damage text with the total on a scanned target, the unknown-damage text on
    // another, whatever the hit's damage type.
    static std::string GetDamages(const INodeDestroyable* target, const Grids::IHitInfo* hit, int totalDamage);
    // Only a 1-cell entity that walks can be pushed.
    static bool CanBePushedBack(const INodeDestroyable* target);
};

} // namespace Cindral::Dungeon::Entities
