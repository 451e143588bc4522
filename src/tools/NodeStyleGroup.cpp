/*
 * Holds the constructors of a group style and the rule that folds two styles of one group
 * together, which may change either side.
 */
#include "tools/NodeStyleGroup.h"

#include <utility>

namespace Cindral::Tools {

// Of the constructors only this one marks the style as unset.
NodeStyleGroup::NodeStyleGroup(std::string group, int order) : group(std::move(group)), order(order), none(true) {}

NodeStyleGroup::NodeStyleGroup(int id, std::string group, int order) : group(std::move(group)), order(order), id(id) {}

NodeStyleGroup::NodeStyleGroup(std::string group, float red, float green, float blue, int order)
    : group(std::move(group)), order(order), color{red, green, blue, 1.0f}, isColor(true)
{
}

void NodeStyleGroup::Copy(const NodeStyleGroup& other)
{
    // Only the look is copied; `group`, `order` and `none` stay as they were.
    id = other.id;
    color = other.color;
    isColor = other.isColor;
}

void NodeStyleGroup::CombineValuesWith(NodeStyleGroup& other)
{
    if (other.none) {
        other.Copy(*this);
    } else if (none) {
        Copy(other);
    } else if (other.isColor) {
        // If both sides have a colour, the other's replaces this one's.
        color = other.color;
        isColor = true;
    } else if (isColor) {
        other.color = color;
        other.isColor = true;
    } else {
        other.isColor = false;
        other.color = color;
        other.id = id;
    }
}

} // namespace Cindral::Tools
