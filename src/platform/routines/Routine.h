#pragma once

#include "platform/routines/WaitObject.h"

#include <concepts>
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <source_location>
#include <string>
#include <type_traits>

namespace Brasswick::Engine {

// The return type of a resumable routine written as a coroutine. Inside one:
//   co_yield Child();                       run that routine to its end first
//   co_yield std::make_shared<X>(...);      the same for any enumerator (a wait if it is one)
//   co_yield WaitForSeconds(1.0f);          any wait object, by value
//   co_yield nullptr; co_yield 5; co_yield "text";   wait for the next frame
//   co_return;
// The body starts on the first MoveNext. An exception leaving the body is rethrown from that
// MoveNext, after which the routine counts as finished. Move-only; destroying it destroys the
// frame and everything it still holds (a yielded child chain included).
class Routine final : public IRoutine {
public:
    class promise_type;

    // An empty routine: finished from the start.
    Routine() = default;
    Routine(Routine&& other) noexcept;
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() override;

    bool MoveNext() override;
    const YieldValue& Current() const override;
    // The given name, else the coroutine's function name.
    std::string DebugText() const override;
    void SetName(std::string debugName) { name = std::move(debugName); }
    // The coroutine's function as the compiler names it (return type included); null for an
    // empty routine.
    const char* FunctionName() const { return functionName; }
    // Keeps an object alive as long as this routine: a member coroutine's object (a task)
    // must outlive its body even when everything else drops it while the body runs.
    void SetOwner(std::shared_ptr<const void> keepAlive) { owner = std::move(keepAlive); }

private:
    using Handle = std::coroutine_handle<promise_type>;
    Routine(Handle handle, const char* functionName) : handle(handle), functionName(functionName) {}
    void Destroy();

    // Declared first so it is released after the frame (the destructor frees the frame).
    std::shared_ptr<const void> owner;
    Handle handle;
    const char* functionName = nullptr;
    std::string name;
};

class Routine::promise_type {
public:
    // The default argument is filled in where the compiler builds the promise, inside the
    // coroutine, so it names the coroutine's function: a free debug name for traces.
    explicit promise_type(std::source_location where = std::source_location::current())
        : functionName(where.function_name())
    {
    }

    Routine get_return_object() { return Routine(Handle::from_promise(*this), functionName); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }

    std::suspend_always yield_value(std::nullptr_t) { return Yield(YieldValue()); }
    template <std::integral T>
    std::suspend_always yield_value(T value)
    {
        return Yield(YieldValue(static_cast<std::int64_t>(value)));
    }
    template <std::floating_point T>
    std::suspend_always yield_value(T value)
    {
        return Yield(YieldValue(static_cast<double>(value)));
    }
    std::suspend_always yield_value(const char* text) { return Yield(YieldValue(std::string(text ? text : ""))); }
    std::suspend_always yield_value(std::string text) { return Yield(YieldValue(std::move(text))); }
    std::suspend_always yield_value(Routine&& child)
    {
        return Yield(YieldValue(std::shared_ptr<IRoutine>(std::make_shared<Routine>(std::move(child)))));
    }
    template <typename T>
        requires std::derived_from<T, IRoutine>
    std::suspend_always yield_value(std::shared_ptr<T> routine)
    {
        return Yield(YieldValue(std::shared_ptr<IRoutine>(std::move(routine))));
    }
    template <typename W>
        requires std::derived_from<std::remove_cvref_t<W>, WaitObject>
    std::suspend_always yield_value(W&& wait)
    {
        using Wait = std::remove_cvref_t<W>;
        return Yield(YieldValue(std::shared_ptr<WaitObject>(std::make_shared<Wait>(std::forward<W>(wait)))));
    }

    // Routines wait only by yielding; co_await has no meaning for the stacks.
    template <typename T>
    void await_transform(T&&) = delete;

private:
    friend class Routine;

    std::suspend_always Yield(YieldValue value)
    {
        current = std::move(value);
        return {};
    }

    YieldValue current;
    std::exception_ptr error;
    const char* functionName;
    bool running = false;
    // Set when the Routine was destroyed while its own body ran; MoveNext frees the frame.
    bool orphaned = false;
};

} // namespace Brasswick::Engine
