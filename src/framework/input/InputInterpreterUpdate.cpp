/*
 * Dispatches three framing codes as events, and on each UPDATE code also advances the timed
 * callbacks. SetupBindings connects the codes; the UPDATE binding leads to UpdateFrame, which
 * walks the interval records first and raises OnUpdate last. Adding and removing records bumps a
 * shared revision number, which tells a walk in progress that its copy of the list may be out of
 * date.
 */
#include "framework/input/InputInterpreterUpdate.h"

#include "framework/input/InputInterpreterUpdateInterval.h"
#include "platform/core/Time.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

namespace Brasswick::Input {

InputInterpreterUpdate::InputInterpreterUpdate() = default;

InputInterpreterUpdate::~InputInterpreterUpdate() = default;

InputInterpreterUpdateInterval* InputInterpreterUpdate::AddInterval(Delegates::Delegate<> method, float interval)
{
    // A zero, negative or endless interval would never let the catch-up loop finish.
    if (!(interval > 0.0f) || !std::isfinite(interval)) {
        std::string message = "[InputManager] ";
        message += Class().Name();
        message += " needs an interval above 0 seconds, not ";
        message += std::to_string(interval);
        throw std::invalid_argument(message);
    }
    const bool known = std::any_of(cachedTimeMethodIntervals.begin(), cachedTimeMethodIntervals.end(),
                                   [&](const auto& record) { return record->method == method; });
    if (known) {
        std::string message = "[InputManager] ";
        message += Class().Name();
        message += " already has an interval for this callback";
        throw std::invalid_argument(message);
    }
    ++revision;
    cachedTimeMethodIntervals.push_back(std::make_shared<InputInterpreterUpdateInterval>(std::move(method), interval));
    // The record lives on the heap, so this pointer survives growth of the vector; it is good only
    // until the record is removed.
    return cachedTimeMethodIntervals.back().get();
}

void InputInterpreterUpdate::RemoveInterval(const Delegates::Delegate<>& method)
{
    const auto found = std::find_if(cachedTimeMethodIntervals.begin(), cachedTimeMethodIntervals.end(),
                                    [&](const auto& record) { return record->method == method; });
    if (found != cachedTimeMethodIntervals.end()) {
        ++revision;
        cachedTimeMethodIntervals.erase(found);
    }
}

void InputInterpreterUpdate::CleanEvents()
{
    OnBeforeUpdate.Clean();
    OnUpdate.Clean();
    OnAfterUpdate.Clean();
}

void InputInterpreterUpdate::SetupBindings()
{
    AddActionCallback(InputEnum::RAW::BEFORE_UPDATE, [this] { OnBeforeUpdate.Dispatch(); });
    // Delta time is read when the code arrives, not when the binding is made.
    AddActionCallback(InputEnum::RAW::UPDATE, [this] { UpdateFrame(Engine::Time::DeltaTime()); });
    AddActionCallback(InputEnum::RAW::AFTER_UPDATE, [this] { OnAfterUpdate.Dispatch(); });
}

void InputInterpreterUpdate::UpdateFrame(float deltaTime)
{
    if (!cachedTimeMethodIntervals.empty()) {
        // Callbacks may add or remove intervals: added ones start next frame, removed ones
        // are skipped from the moment they go.
        const auto records = cachedTimeMethodIntervals;
        const unsigned startRevision = revision;
        for (const auto& record : records) {
            // Membership is tested by record pointer, not by callback: one removed and added again
            // during the walk has a new record, so the old one is skipped and the new one waits
            // for the next frame.
            if (revision != startRevision && std::find(cachedTimeMethodIntervals.begin(), cachedTimeMethodIntervals.end(),
                                                       record) == cachedTimeMethodIntervals.end()) {
                continue;
            }
            // With an interval of 0.5 and frames of 0.2, elapsed time starts at 0.5: it reaches
            // 0.7, runs and keeps 0.2; then 0.4 does not run; then 0.6 runs and keeps 0.1.
            record->Advance(deltaTime);
        }
    }
    OnUpdate.Dispatch();
}

} // namespace Brasswick::Input
