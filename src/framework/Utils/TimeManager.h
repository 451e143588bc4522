#pragma once

#include "platform/routines/RoutineHandle.h"
#include "platform/scene/Component.h"

#include <functional>
#include <map>
#include <memory>

namespace Brasswick::Engine {
class Routine;
class WaitForSeconds;
} // namespace Brasswick::Engine

namespace Brasswick::Utils {

// The timer service for code with no component of its own (data objects, tasks, static
// helpers, animator state hooks): delayed calls and routines run on this one component, which
// every static call forwards to. Nothing pending can be cancelled alone; Clean drops it all.
// Main thread only.
class TimeManager : public Engine::Component {
public:
    // The live time manager, or null.
    static inline TimeManager* instance = nullptr;
    // Shared waits for the common short durations, looked up by exact key.
    static inline std::map<float, std::shared_ptr<Engine::WaitForSeconds>> cachedWaitForSeconds;

    // Calls back once after `seconds` of scaled game time; with 0 or less, before returning.
    // Without a live time manager the call is dropped and never runs.
    static void Delay(float seconds, std::function<void()> callback);
    // Calls back once `frames` frames from now (1: the next frame); with 0 or less, before
    // returning. Without a live time manager the call is dropped and never runs.
    static void Delay(int frames, std::function<void()> callback);
    // Logs an error and returns the empty handle without a live time manager.
    static Engine::RoutineHandle LaunchCoroutine(Engine::Routine routine);
    // Logs an error without a live time manager.
    static void StopCrt(Engine::RoutineHandle handle);
    // Stops every pending delayed call and launched routine.
    static void Clean();
    // The cached wait when `seconds` is a key of the cache, otherwise a new one (not cached).
    static std::shared_ptr<Engine::WaitForSeconds> GetWaitForSeconds(float seconds);

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace Brasswick::Utils
