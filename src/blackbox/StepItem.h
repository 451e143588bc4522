#pragma once

#include "blackbox/Step.h"

#include <utility>

namespace Cindral::Dungeon::Blackbox::Steps {

// A step about one subject (a unit, a scene object, a sound instance...).
template <class T>
class StepItem : public Step {
public:
    explicit StepItem(T item) : item(std::move(item)) {}

    const T& GetItem() const { return item; }

protected:
    T item;
};

} // namespace Cindral::Dungeon::Blackbox::Steps
