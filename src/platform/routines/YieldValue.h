#pragma once

#include <cstdint>
#include <cstddef>
#include <memory>
#include <string>
#include <variant>

namespace Brasswick::Engine {

class IRoutine;
class WaitObject;

// What a routine yielded: nothing, a plain value (kept only for traces; both mean "wait for
// the next frame"), another routine (run it to its end first) or a wait object (a routine that
// is tested with KeepWaiting, never advanced, by the stack).
class YieldValue {
public:
    enum class Kind : std::uint8_t { Nothing, Integer, Number, Text, Routine, Wait };

    YieldValue() = default;
    YieldValue(std::nullptr_t) {}
    explicit YieldValue(std::int64_t value) : kind(Kind::Integer), value(value) {}
    explicit YieldValue(double value) : kind(Kind::Number), value(value) {}
    explicit YieldValue(std::string text) : kind(Kind::Text), value(std::move(text)) {}
    // A wait object handed over as a plain routine is still recognised as a wait; a null
    // pointer is nothing.
    explicit YieldValue(std::shared_ptr<IRoutine> routine);
    explicit YieldValue(std::shared_ptr<WaitObject> wait);

    Kind GetKind() const { return kind; }
    bool IsNothing() const { return kind == Kind::Nothing; }
    // Nothing or a plain value: the routine waits for the next frame.
    bool IsPlain() const { return kind != Kind::Routine && kind != Kind::Wait; }
    // Any enumerator, wait objects included (they are routines with a keep-waiting test).
    bool IsRoutine() const { return kind == Kind::Routine || kind == Kind::Wait; }
    bool IsWait() const { return kind == Kind::Wait; }

    // Null unless IsRoutine().
    const std::shared_ptr<IRoutine>& AsRoutine() const { return routine; }
    // Null unless IsWait(); shares ownership with AsRoutine().
    std::shared_ptr<WaitObject> AsWait() const { return std::shared_ptr<WaitObject>(routine, wait); }
    WaitObject* WaitPtr() const { return wait; }
    // 0, 0.0 or the empty text when the value is of another kind.
    std::int64_t AsInteger() const;
    double AsNumber() const;
    const std::string& AsText() const;

    // For traces: "null", the number, the text, or the routine's debug text.
    std::string ToString() const;

private:
    Kind kind = Kind::Nothing;
    std::variant<std::monostate, std::int64_t, double, std::string> value;
    std::shared_ptr<IRoutine> routine;
    WaitObject* wait = nullptr;
};

} // namespace Brasswick::Engine
