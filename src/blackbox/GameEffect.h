#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Cindral::Dungeon::Blackbox::GameEffects {

// Thrown by an effect applied without its subject, or without an object it reaches through the
// subject; the message names the effect's class and what was missing. Nothing was changed.
class GameEffectError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// One change of mission state, made at once when applied.
class GameEffect {
public:
    virtual ~GameEffect() = default;
    virtual void Apply() = 0;

protected:
    // Throws GameEffectError "<effect class>: <what> is missing".
    [[noreturn]] void Missing(std::string_view what) const;

    // The object, or a GameEffectError naming it when it is missing.
    template <class T>
    T& Require(T* object, std::string_view what) const
    {
        if (!object) Missing(what);
        return *object;
    }
    template <class T>
    T& Require(const std::shared_ptr<T>& object, std::string_view what) const
    {
        return Require(object.get(), what);
    }
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
