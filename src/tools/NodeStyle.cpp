/*
 * Builds node styles; only the default constructor advances the shared counter.
 */
#include "tools/NodeStyle.h"

namespace Cindral::Tools {

NodeStyle::NodeStyle() : id(idGiver + 1)
{
    // From 0 the new id is 1 and the counter becomes 1; the next id is 2 and the counter returns
    // to 0.
    if (++idGiver > 1) idGiver = 0;
}

NodeStyle::NodeStyle(int id) : id(id) {}

NodeStyle::NodeStyle(float red, float green, float blue) : color{red, green, blue, 1.0f}, isColor(true) {}

} // namespace Cindral::Tools
