#include "ui/battle/UIWeapon.h"

namespace Cindral::Dungeon::UI {

void UIWeapon::SetVessantWeapon(Data::IEquipment*, Data::EquipmentBehaviourVessant*, Data::ISkill*) {}

} // namespace Cindral::Dungeon::UI
