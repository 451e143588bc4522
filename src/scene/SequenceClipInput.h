#pragma once

#include "platform/routines/RoutineHandle.h"

namespace Cindral::Scene {

// The input tests of the cutscene clips: keyboard and mouse through the engine, the pad through
// the controller manager's player (every pad test is false while it is missing).
class SequenceClipInput {
public:
    // Any key or mouse button held; else false while SUBMIT is held; else any pad button held or
    // a stick off its centre.
    static bool GetAnyKey();
    // Escape goes down this frame, or CANCEL is released this frame.
    static bool GetKeyUp();
    // Escape is released this frame, or CANCEL goes down this frame.
    static bool GetKeyDown();
    // Escape or CANCEL held.
    static bool GetKey();
    // Mouse button 0 this frame.
    static bool MouseDown();
    static bool Mouse();
    static bool MouseUp();
    // SUBMIT released this frame.
    static bool SubmitUp();
    // A routine started on a component is still running.
    static bool RoutineRunning(Brasswick::Engine::RoutineHandle handle);
};

} // namespace Cindral::Scene
