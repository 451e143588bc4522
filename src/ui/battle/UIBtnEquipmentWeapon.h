#pragma once

#include "ui/battle/UIBtnEquipment.h"

namespace Cindral::Dungeon::Data {
class IEquipment;
}

namespace Cindral::Dungeon::UI {

// The weapon button of the battle skill bar.
class UIBtnEquipmentWeapon : public UIBtnEquipment<Data::IEquipment> {};

} // namespace Cindral::Dungeon::UI
