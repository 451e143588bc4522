/*
 * Holds the single instance of each of the eight directions and steps around them in a circle. The
 * named references and both arrays point at the same objects, so a direction is recognised by its
 * address. GetNext and GetPrev look up the index in the ordered list, add or subtract the offset
 * and wrap the result.
 */
#include "grid/GridConfigSquare.h"

#include "grid/GridDirection.h"

namespace Cindral::Dungeon::Grids {

namespace {

// Constant-initialised, so the references below are usable from any other static's set-up.
constinit const GridDirectionRight kRight{};
constinit const GridDirectionTopRight kTopRight{};
constinit const GridDirectionTop kTop{};
constinit const GridDirectionTopLeft kTopLeft{};
constinit const GridDirectionLeft kLeft{};
constinit const GridDirectionBottomLeft kBottomLeft{};
constinit const GridDirectionBottom kBottom{};
constinit const GridDirectionBottomRight kBottomRight{};

// Compares addresses, not angles or offsets: another object of the same direction class is not
// found and yields -1.
int IndexOf(const IGridNodeDirection& direction)
{
    for (int i = 0; i < static_cast<int>(GridConfigSquare::orderedDirections.size()); ++i) {
        if (GridConfigSquare::orderedDirections[static_cast<std::size_t>(i)] == &direction) return i;
    }
    return -1;
}

// Wraps any whole index onto the list (the loops of the rule, done by modulo so a huge offset
// costs nothing).
const IGridNodeDirection& At(long long index)
{
    const long long count = static_cast<long long>(GridConfigSquare::orderedDirections.size());
    long long wrapped = index % count;
    // The remainder keeps the sign of the index: one step clockwise from right is -1, which
    // becomes 7, bottom-right.
    if (wrapped < 0) wrapped += count;
    return *GridConfigSquare::orderedDirections[static_cast<std::size_t>(wrapped)];
}

} // namespace

const IGridNodeDirection& GridConfigSquare::top = kTop;
const IGridNodeDirection& GridConfigSquare::topLeft = kTopLeft;
const IGridNodeDirection& GridConfigSquare::topRight = kTopRight;
const IGridNodeDirection& GridConfigSquare::right = kRight;
const IGridNodeDirection& GridConfigSquare::left = kLeft;
const IGridNodeDirection& GridConfigSquare::bottom = kBottom;
const IGridNodeDirection& GridConfigSquare::bottomLeft = kBottomLeft;
const IGridNodeDirection& GridConfigSquare::bottomRight = kBottomRight;
constinit const std::array<const IGridNodeDirection*, 8> GridConfigSquare::directions{
    &kTop, &kRight, &kBottom, &kLeft, &kTopLeft, &kTopRight, &kBottomLeft, &kBottomRight};
// Neighbouring entries must stay 45 degrees apart, since stepping relies on position alone: index
// 3 is top-left at 135.
constinit const std::array<const IGridNodeDirection*, 8> GridConfigSquare::orderedDirections{
    &kRight, &kTopRight, &kTop, &kTopLeft, &kLeft, &kBottomLeft, &kBottom, &kBottomRight};

const IGridNodeDirection& GridConfigSquare::GetNext(const IGridNodeDirection& direction, int offset)
{
    // Widened before adding, so an offset near the int limit cannot overflow. An unlisted
    // direction with offset 1 lands on index 0, right.
    return At(static_cast<long long>(IndexOf(direction)) + offset);
}

const IGridNodeDirection& GridConfigSquare::GetPrev(const IGridNodeDirection& direction, int offset)
{
    return At(static_cast<long long>(IndexOf(direction)) - offset);
}

} // namespace Cindral::Dungeon::Grids
