/*
 * Does its work in Update, which Execute skips for an instant step.
 */
#include "blackbox/StepCallback.h"

namespace Cindral::Dungeon::Blackbox::Steps {

bool StepCallback::Update(float)
{
    if (callback) {
        callback();
    }
    return true;
}

} // namespace Cindral::Dungeon::Blackbox::Steps
