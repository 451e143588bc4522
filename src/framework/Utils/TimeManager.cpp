/*
 * Awake publishes the component in instance and refills the shared waits; OnDestroy withdraws it.
 * Between the two, a delay in seconds runs through CallAfterSeconds and the wait cache, and a
 * delay in frames through CoroutineUtils. With no instance, Delay and Clean do nothing silently,
 * while LaunchCoroutine and StopCrt log an error.
 */
#include "framework/Utils/TimeManager.h"

#include "framework/Utils/CoroutineUtils.h"
#include "platform/core/Log.h"
#include "platform/routines/Routine.h"
#include "platform/routines/WaitForSeconds.h"

namespace Brasswick::Utils {

namespace {

// Both parameters are copies held in the routine's frame, so the callback outlives the Delay call
// that passed it.
Engine::Routine CallAfterSeconds(float seconds, std::function<void()> callback)
{
    if (seconds > 0.0f) co_yield TimeManager::GetWaitForSeconds(seconds);
    if (callback) callback();
}

} // namespace

void TimeManager::Awake()
{
    instance = this;
    cachedWaitForSeconds.clear();
    // Fills 50 keys, from 0 to 4.9 in steps of a tenth.
    for (int i = 0; i < 5; ++i) {
        for (int j = 0; j < 10; ++j) {
            // Computed in float exactly like the lookups will be, so 0.3f finds its wait.
            const float key = static_cast<float>(i) + static_cast<float>(j) / 10.0f;
            cachedWaitForSeconds[key] = std::make_shared<Engine::WaitForSeconds>(key);
        }
    }
}

void TimeManager::OnDestroy()
{
    // The component's routines die with it; only forget it so nothing reaches a dead one.
    StopAllRoutines();
    // A later manager's Awake may already have taken over instance; the end of the older one must
    // not clear it.
    if (instance == this) instance = nullptr;
}

void TimeManager::Delay(float seconds, std::function<void()> callback)
{
    if (!instance) return;
    instance->StartRoutine(CallAfterSeconds(seconds, std::move(callback)));
}

// The argument type picks the overload: Delay(2, f) waits two frames, Delay(2.0f, f) two seconds.
// A double is ambiguous and does not compile.
void TimeManager::Delay(int frames, std::function<void()> callback)
{
    if (!instance) return;
    CoroutineUtils::InvokeFunction(instance, std::move(callback), frames);
}

Engine::RoutineHandle TimeManager::LaunchCoroutine(Engine::Routine routine)
{
    if (!instance) {
        Engine::Log::Error("[TimeManager] LaunchCoroutine: there is no time manager");
        return {};
    }
    return instance->StartRoutine(std::move(routine));
}

void TimeManager::StopCrt(Engine::RoutineHandle handle)
{
    if (!instance) {
        Engine::Log::Error("[TimeManager] StopCrt: there is no time manager");
        return;
    }
    instance->StopRoutine(handle);
}

void TimeManager::Clean()
{
    if (instance) instance->StopAllRoutines();
}

std::shared_ptr<Engine::WaitForSeconds> TimeManager::GetWaitForSeconds(float seconds)
{
    const auto found = cachedWaitForSeconds.find(seconds);
    if (found != cachedWaitForSeconds.end()) return found->second;
    return std::make_shared<Engine::WaitForSeconds>(seconds);
}

} // namespace Brasswick::Utils
