/*
 * Helpers shared by the unlock goals: they translate a goal's sentence with its number, count per
 * damage type with missing data read as 0, and reject bad types.
 */
#include "hub/CanticleUnlockObjective.h"

#include "localization/I2LocalizationManager.h"
#include "platform/serialization/Archive.h"

namespace Cindral::Hub {

std::string CanticleUnlockObjective::Requirement(const char* term, int value)
{
    return Boot::I2LocalizationManager::TranslateAndFormat(term, {value});
}

int CanticleUnlockObjective::CountOf(const std::optional<std::map<DAMAGE_TYPE, int>>& table, DAMAGE_TYPE type)
{
    if (!table) return 0;
    const auto found = table->find(type);
    return found == table->end() ? 0 : found->second;
}

void CanticleUnlockObjective::CheckDamageType(Brasswick::Engine::Archive& archive, DAMAGE_TYPE type)
{
    // Only reading is checked, and type is passed by value, so call this after the field has been
    // read.
    if (archive.IsReading() && !Dungeon::Grids::DamageConstant::IsValid(type)) {
        archive.Fail("type: " + std::to_string(static_cast<int>(type)) + " is not a damage type");
    }
}

} // namespace Cindral::Hub
