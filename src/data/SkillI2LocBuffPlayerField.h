#pragma once

#include "data/BuffPlayer.h"
#include "data/BuffUnitBuffPlayer.h"
#include "data/I2LocNumberText.h"

namespace Cindral::Dungeon::Attacks {

// The SetData of a text value read from a unit buff's side-wide buffs: the first that is a
// `Player`, its field `Member` as an integer; no value when the buff lists none of that kind.
template <class Base, class Player, auto Member>
class SkillI2LocBuffPlayerField : public Base {
public:
    void SetData(const Data::BuffUnitBuffPlayer& buff, Brasswick::Localization::I2LocParamValue& param,
                 std::optional<std::string>& valueUsedForPlural) const override
    {
        for (const auto& player : buff.buffPlayers) {
            if (const auto* kind = dynamic_cast<const Player*>(player.get())) {
                this->Write(param, valueUsedForPlural, Data::I2LocNumberText::Int(kind->*Member));
                return;
            }
        }
    }
};

} // namespace Cindral::Dungeon::Attacks
