/*
 * Writes armorPhys of the bound BuffUlmarothDefenseProtocol as description value and plural text;
 * only this one field is read, so other values of the protocol need their own parameter classes.
 */
#pragma once

#include "data/BuffI2LocBuff.h"
#include "data/BuffUlmarothDefenseProtocol.h"

namespace Cindral::Dungeon::Data {

// The physical armour the defence protocol gives.
class BuffI2LocBuffUlmarothDefenseProtocolPhys : public BuffI2LocBuff<BuffUlmarothDefenseProtocol> {
public:
    void SetData(const BuffUlmarothDefenseProtocol& buff, Brasswick::Localization::I2LocParamValue& param,
                 std::optional<std::string>& valueUsedForPlural) const override
    {
        Write(param, valueUsedForPlural, NumberText(buff.armorPhys));
    }
};

} // namespace Cindral::Dungeon::Data
