/*
 * Applies a summed reduction to a cooldown and clamps the result.
 */
#include "data/SkillEnhancement.h"

namespace Cindral::Dungeon::Data {

int SkillEnhancement::Cooldown(int own, long long sum)
{
    if (own < 1) return 1;
    // With an own cooldown of 4, a sum of 6 gives -2, read as 1; a sum of -2 gives 6, held to 4.
    const long long reduced = own - sum;
    if (reduced < 1) return 1;
    if (reduced > own) return own;
    return static_cast<int>(reduced);
}

} // namespace Cindral::Dungeon::Data
