#include "platform/routines/Routine.h"

#include <stdexcept>
#include <string_view>
#include <utility>

namespace Brasswick::Engine {

Routine::Routine(Routine&& other) noexcept
    : owner(std::move(other.owner))
    , handle(std::exchange(other.handle, nullptr))
    , functionName(std::exchange(other.functionName, nullptr))
    , name(std::move(other.name))
{
}

Routine& Routine::operator=(Routine&& other) noexcept
{
    if (this != &other) {
        Destroy();
        owner = std::move(other.owner);
        handle = std::exchange(other.handle, nullptr);
        functionName = std::exchange(other.functionName, nullptr);
        name = std::move(other.name);
    }
    return *this;
}

Routine::~Routine()
{
    Destroy();
}

void Routine::Destroy()
{
    if (!handle) {
        return;
    }
    // A frame cannot be destroyed while its body runs (the owner dropped the routine from inside
    // its own advance); MoveNext frees it once the body suspends.
    if (handle.promise().running) {
        handle.promise().orphaned = true;
    } else {
        handle.destroy();
    }
    handle = nullptr;
}

bool Routine::MoveNext()
{
    if (!handle) {
        return false;
    }
    const Handle frame = handle;
    promise_type& promise = frame.promise();
    if (promise.running) {
        throw std::logic_error("routine advanced from inside its own advance: " + DebugText());
    }
    // What was yielded before is done with; release it before the body goes on.
    promise.current = YieldValue();
    promise.running = true;
    frame.resume();
    promise.running = false;

    if (promise.orphaned) {
        // This Routine object is gone: touch nothing but the frame.
        const std::exception_ptr error = promise.error;
        frame.destroy();
        if (error) {
            std::rethrow_exception(error);
        }
        return false;
    }
    if (!frame.done()) {
        return true;
    }
    const std::exception_ptr error = std::move(promise.error);
    handle = nullptr;
    frame.destroy();
    if (error) {
        std::rethrow_exception(error);
    }
    return false;
}

const YieldValue& Routine::Current() const
{
    static const YieldValue nothing;
    return handle ? handle.promise().current : nothing;
}

std::string Routine::DebugText() const
{
    if (!name.empty()) {
        return name;
    }
    if (!functionName) {
        return "Routine";
    }
    // The function name starts with our own return type; drop it.
    std::string_view text(functionName);
    constexpr std::string_view prefix = "Brasswick::Engine::Routine ";
    if (text.substr(0, prefix.size()) == prefix) {
        text.remove_prefix(prefix.size());
    }
    return std::string(text);
}

} // namespace Brasswick::Engine
