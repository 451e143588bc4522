/*
 * Stamps a press or release with the next frame's number; each edge query is true only while the
 * frame counter equals its stamp.
 */
#include "platform/physics/ScriptedPointer.h"

#include "platform/core/Time.h"

namespace Brasswick::Engine {

void ScriptedPointer::Press()
{
    held = true;
    downFrame = Time::FrameCount() + 1;
}

void ScriptedPointer::Release()
{
    held = false;
    upFrame = Time::FrameCount() + 1;
}

bool ScriptedPointer::LeftButtonDown() const
{
    return downFrame == Time::FrameCount();
}

bool ScriptedPointer::LeftButtonUp() const
{
    return upFrame == Time::FrameCount();
}

} // namespace Brasswick::Engine
