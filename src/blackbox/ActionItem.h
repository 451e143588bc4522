#pragma once

#include "blackbox/Action.h"

#include <utility>

namespace Cindral::Dungeon::Blackbox::Actions {

// An action about one subject (a unit, a node, a turn entry...).
template <class T>
class ActionItem : public Action {
public:
    explicit ActionItem(T item) : item(std::move(item)) {}

protected:
    T item;
};

} // namespace Cindral::Dungeon::Blackbox::Actions
