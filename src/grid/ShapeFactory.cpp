/*
 * Turns shape data into a live shape by probing which data interface the object implements and
 * passing it to the matching shape's constructor.
 */
#include "grid/ShapeFactory.h"

#include "grid/IShapeCircle.h"
#include "grid/IShapeCone.h"
#include "grid/IShapeGrid.h"
#include "grid/IShapeRectangle.h"
#include "grid/IShapeRing.h"
#include "grid/ShapeCircle.h"
#include "grid/ShapeCone.h"
#include "grid/ShapeGrid.h"
#include "grid/ShapeRectangle.h"
#include "grid/ShapeRing.h"

namespace Cindral::Shapes {

std::shared_ptr<Shape> ShapeFactory::Create(const IShape& data)
{
    // A pointer cast yields null on a mismatch, so the tests fall through in order; data
    // implementing two kinds becomes the earlier one. A new kind needs its test before the
    // fallback below.
    if (const auto* circle = dynamic_cast<const IShapeCircle*>(&data)) return std::make_shared<ShapeCircle>(*circle);
    if (const auto* cone = dynamic_cast<const IShapeCone*>(&data)) return std::make_shared<ShapeCone>(*cone);
    if (const auto* rectangle = dynamic_cast<const IShapeRectangle*>(&data)) return std::make_shared<ShapeRectangle>(*rectangle);
    if (const auto* ring = dynamic_cast<const IShapeRing*>(&data)) return std::make_shared<ShapeRing>(*ring);
    if (const auto* grid = dynamic_cast<const IShapeGrid*>(&data)) return std::make_shared<ShapeGrid>(*grid);
    return std::make_shared<ShapeCircle>(data.GetOffset(), 1.0f, 10);
}

} // namespace Cindral::Shapes
