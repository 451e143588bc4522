#include "data/SkillI2LocDynamicValue.h"

#include "saves/SaveChecks.h"

namespace Cindral::Dungeon::Attacks {

bool SkillI2LocDynamicValue::IsValidParamName(PARAM_NAME value)
{
    return value == PARAM_NAME::CANTICLES;
}

std::string_view SkillI2LocDynamicValue::ToString(PARAM_NAME value)
{
    switch (value) {
    case PARAM_NAME::CANTICLES: return "CANTICLES";
    }
    return {};
}

SkillI2LocDynamicValue& SkillI2LocDynamicValue::SetParamName(PARAM_NAME value)
{
    paramName = value;
    return *this;
}

void SkillI2LocDynamicValue::Serialize(Brasswick::Engine::Archive& archive)
{
    Saves::SaveChecks::Enum(archive, "paramName", paramName, &IsValidParamName);
}

Brasswick::Localization::I2LocParamValue SkillI2LocDynamicValue::NewParam() const
{
    return Brasswick::Localization::I2LocParamValue(std::string(ToString(paramName)), std::nullopt);
}

} // namespace Cindral::Dungeon::Attacks
