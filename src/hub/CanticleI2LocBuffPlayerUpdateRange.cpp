/*
 * The range bonus shown comes from the buff's GetRange(), written as decimal text.
 */
#include "hub/CanticleI2LocBuffPlayerUpdateRange.h"

namespace Cindral::Hub {

std::string CanticleI2LocBuffPlayerUpdateRange::GetValue(const Dungeon::Data::BuffPlayerUpdateRange& buff) const
{
    return NumberText(buff.GetRange());
}

} // namespace Cindral::Hub
