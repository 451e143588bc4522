#pragma once

#include "grid/Shape.h"
#include "grid/ShapeFactory.h"
#include "grid/ShapeRendererBase.h"

#include <memory>
#include <utility>

namespace Cindral::Shapes {

// A renderer that shows live shapes of one kind, TShape.
template <class TShape>
class ShapeRenderer : public ShapeRendererBase {
public:
    // Builds the shape from the data; data of another kind leaves the renderer without a shape
    // and with an empty mesh.
    void CreateShape(const IShape& data) override
    {
        std::shared_ptr<Shape> built = ShapeFactory::Create(data);
        auto typed = std::dynamic_pointer_cast<TShape>(built);
        if (!typed) {
            shape.reset();
            RefuseShape(built->KindName(), TShape::kKind);
            return;
        }
        AddListener(std::move(typed));
    }

    // Follows this shape from now on, in place of any earlier one.
    void AddListener(std::shared_ptr<TShape> value)
    {
        if (!value) return;
        Subscribe(*value);
        shape = std::move(value);
    }

    const std::shared_ptr<TShape>& GetShape() const { return shape; }

protected:
    std::shared_ptr<TShape> shape;
};

} // namespace Cindral::Shapes
