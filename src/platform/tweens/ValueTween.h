#pragma once

#include "platform/tweens/Tween.h"
#include "platform/tweens/TweenValues.h"

#include <functional>
#include <utility>

namespace Brasswick::Engine {

// A tween of any value reached through a getter and a setter: float, glm::vec2/3/4,
// glm::quat (shortest way) or Color. The getter is read once, when the tween starts; the
// setter is called on every update.
template <class T>
class ValueTween : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    ValueTween(Getter getter, Setter setter, T end, float duration)
        : getter(std::move(getter)), setter(std::move(setter)), end(end)
    {
        SetDurationValue(duration);
    }

    // Plays from the end value to the value the getter gives at the start.
    ValueTween& From()
    {
        from = true;
        return *this;
    }
    // Starts from this value instead of the getter's.
    ValueTween& SetStartValue(T value)
    {
        forcedStart = true;
        start = value;
        return *this;
    }

    T StartValue() const { return start; }
    T EndValue() const { return end; }

protected:
    bool Begin() override
    {
        if (!forcedStart) {
            start = getter ? getter() : T{};
        }
        if (IsRelative()) {
            end = TweenValues::Add(start, end);
        }
        if (from) {
            std::swap(start, end);
        }
        return TweenValues::IsFinite(start) && TweenValues::IsFinite(end);
    }
    void Evaluate(float eased, float, int) override
    {
        if (setter) {
            setter(TweenValues::Lerp(start, end, eased));
        }
    }
    float Distance() const override { return TweenValues::Distance(start, end); }
    void ApplyEnd() override
    {
        if (setter && TweenValues::IsFinite(end)) {
            setter(end);
        }
    }

private:
    Getter getter;
    Setter setter;
    T start{};
    T end;
    bool from = false;
    bool forcedStart = false;
};

} // namespace Brasswick::Engine
