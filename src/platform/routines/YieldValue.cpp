/*
 * Builds yielded values from routines and waits and reads them back by kind. Both pointer
 * constructors set routine, wait and kind together, so a non-null wait points into the object that
 * routine owns.
 */
#include "platform/routines/YieldValue.h"

#include "platform/routines/IRoutine.h"
#include "platform/routines/WaitObject.h"

#include <cstdio>

namespace Brasswick::Engine {

YieldValue::YieldValue(std::shared_ptr<IRoutine> routineValue)
    : routine(std::move(routineValue))
{
    if (!routine) {
        return;
    }
    wait = dynamic_cast<WaitObject*>(routine.get());
    kind = wait ? Kind::Wait : Kind::Routine;
}

YieldValue::YieldValue(std::shared_ptr<WaitObject> waitValue)
{
    if (!waitValue) {
        return;
    }
    // Taken before the move, which empties waitValue.
    wait = waitValue.get();
    routine = std::move(waitValue);
    kind = Kind::Wait;
}

std::int64_t YieldValue::AsInteger() const
{
    // get_if matches the stored type exactly and converts nothing: a Number of 2.5 read as an
    // integer gives 0, not 2.
    const auto* number = std::get_if<std::int64_t>(&value);
    return number ? *number : 0;
}

double YieldValue::AsNumber() const
{
    const auto* number = std::get_if<double>(&value);
    return number ? *number : 0.0;
}

const std::string& YieldValue::AsText() const
{
    static const std::string empty;
    const auto* text = std::get_if<std::string>(&value);
    return text ? *text : empty;
}

std::string YieldValue::ToString() const
{
    switch (kind) {
    case Kind::Nothing: return "null";
    case Kind::Integer: return std::to_string(AsInteger());
    case Kind::Number: {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%g", AsNumber());
        return buffer;
    }
    case Kind::Text: return AsText();
    case Kind::Routine:
    // The constructors set these two kinds only along with a non-null routine.
    case Kind::Wait: return routine->DebugText();
    }
    return "null";
}

} // namespace Brasswick::Engine
