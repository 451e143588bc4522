/*
 * Gives a task a typed subject and puts that subject into its text, choosing at compile time how
 * to print it.
 */
#pragma once

#include "blackbox/BlackboxText.h"
#include "blackbox/Task.h"

#include <string>
#include <typeinfo>
#include <utility>

namespace Cindral::Dungeon::Blackbox::Tasks {

// A task about one subject (a unit, a node, a buff, a turn entry...).
template <class T>
class TaskItem : public Task {
public:
    TaskItem() = default;
    explicit TaskItem(T item) : item(std::move(item)) {}

    std::string ToString() const override
    {
        return BlackboxText::TypeName(typeid(*this)) + " item: " + ItemText() + "\ncreator:" + GetCreator();
    }

protected:
    // Value-initialized, so a default-built task holds a null pointer or a zero rather than
    // garbage.
    T item{};

private:
    std::string ItemText() const
    {
        // The first form that compiles wins. Pointers to objects with ToString come first, with a
        // null check before the dereference; an int of 7 takes the next branch and gives "7".
        if constexpr (requires { item->ToString(); }) {
            return item ? BlackboxText::Describe(*item) : std::string();
        } else if constexpr (requires { std::to_string(item); }) {
            return std::to_string(item);
        } else if constexpr (requires { std::string(item); }) {
            return std::string(item);
        } else {
            return BlackboxText::Describe(item);
        }
    }
};

} // namespace Cindral::Dungeon::Blackbox::Tasks
