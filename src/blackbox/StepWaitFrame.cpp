/*
 * Spends the first update clearing needWait; nothing sets it again afterwards.
 */
#include "blackbox/StepWaitFrame.h"

namespace Cindral::Dungeon::Blackbox::Steps {

bool StepWaitFrame::Update(float)
{
    if (needWait) {
        needWait = false;
        return false;
    }
    return true;
}

} // namespace Cindral::Dungeon::Blackbox::Steps
