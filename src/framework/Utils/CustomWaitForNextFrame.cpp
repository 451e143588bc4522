/*
 * Makes a routine wait by comparing the frame counter with a target fixed at construction.
 */
#include "framework/Utils/CustomWaitForNextFrame.h"

#include "framework/Utils/NumberText.h"
#include "platform/core/Time.h"

namespace Brasswick::Utils {

// Made in frame 100 the target is 101: KeepWaiting holds during 100 and lets go in 101. An object
// kept past its target no longer waits.
CustomWaitForNextFrame::CustomWaitForNextFrame() : waitFrame(static_cast<float>(Engine::Time::FrameCount() + 1)) {}

bool CustomWaitForNextFrame::KeepWaiting() { return static_cast<float>(Engine::Time::FrameCount()) < waitFrame; }

std::string CustomWaitForNextFrame::ToString() const
{
    return "CustomWaitForNextFrame " + std::to_string(Engine::Time::FrameCount()) + "/" + NumberText::Of(waitFrame);
}

} // namespace Brasswick::Utils
