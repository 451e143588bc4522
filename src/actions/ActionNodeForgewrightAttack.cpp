/*
 * Derives an attack's triggers, effect event and attach point from the hand in use, which each
 * method asks for again. The loaded state matters to the event alone.
 */
#include "actions/ActionNodeForgewrightAttack.h"

#include <string_view>

namespace Cindral::Dungeon::Actions {

ActionINodeAttack::TRIGGER ActionNodeForgewrightAttack::GetAttackTrigger() const
{
    return IsRightHand() ? TRIGGER::Attack_Right : TRIGGER::Attack_Left;
}

ActionINodeAttack::TRIGGER ActionNodeForgewrightAttack::GetAttackEndTrigger() const
{
    return IsRightHand() ? TRIGGER::Attack_Right_End : TRIGGER::Attack_Left_End;
}

ActionINodeAttack::EVENT ActionNodeForgewrightAttack::GetAttackEvent() const
{
    if (IsRightHand()) return IsLoadedRight() ? EVENT::VFX_Attack_Right_Loaded : EVENT::VFX_Attack_Right;
    return IsLoadedLeft() ? EVENT::VFX_Attack_Left_Loaded : EVENT::VFX_Attack_Left;
}

std::string ActionNodeForgewrightAttack::GetPoint() const
{
    // For the left hand, "POINT_X_WEAPON_RIGHT" loses its 13-character ending and becomes
    // "POINT_X_WEAPON_LEFT". A name without that ending is returned unchanged for either hand.
    constexpr std::string_view right = "_WEAPON_RIGHT";
    std::string point = GetPointRight();
    if (IsRightHand() || point.size() < right.size() || !point.ends_with(right)) return point;
    point.resize(point.size() - right.size());
    return point + "_WEAPON_LEFT";
}

} // namespace Cindral::Dungeon::Actions
