#pragma once

#include "platform/routines/RoutineHandle.h"

#include <functional>

namespace Brasswick::Engine {
class Component;
}

namespace Brasswick::Utils {

class CoroutineUtils {
public:
    // Calls action after `frames` frames, on a routine of mono (it stops with mono). With
    // frames <= 0 the action runs inside this call.
    static Engine::RoutineHandle InvokeFunction(Engine::Component* mono, std::function<void()> action, int frames);
    static void StopFunction(Engine::Component* mono, Engine::RoutineHandle crt);
};

} // namespace Brasswick::Utils
