/*
 * Remembers the frame count at the first test and holds while it is unchanged: first tested in
 * frame 7, it lets go in frame 8.
 */
#include "platform/routines/WaitForNextFrame.h"

#include "platform/core/Time.h"

namespace Brasswick::Engine {

bool WaitForNextFrame::KeepWaiting()
{
    if (!started) {
        started = true;
        startFrame = Time::FrameCount();
    }
    if (Time::FrameCount() == startFrame) {
        return true;
    }
    started = false;
    return false;
}

} // namespace Brasswick::Engine
