#include "data/ISkill.h"

#include "data/SkillData.h"

#include <algorithm>

namespace Cindral::Dungeon::Data {

int ISkill::GetRemainingUseInTurn() const
{
    const SkillData* data = GetData();
    const long long remaining = static_cast<long long>(GetLimitUseInTurn()) - (data ? data->nbUseInTurn : 0);
    return static_cast<int>(std::clamp<long long>(remaining, INT_MIN, INT_MAX));
}

} // namespace Cindral::Dungeon::Data
