#pragma once

#include "framework/Observers/Subject.h"
#include "grid/ShapeGeometry.h"

#include <glm/vec3.hpp>

#include <memory>
#include <string_view>
#include <vector>

namespace Brasswick::Engine {
class IDisposable;
class Transform;
struct Ray;
} // namespace Brasswick::Engine

namespace Cindral::Shapes {

// A live area shape: owns its parameters and pushes a freshly built geometry to its listeners
// on every accepted setter call (also when the value did not change). Setters ignore values
// they refuse, non-finite ones included, and then notify nothing.
class Shape : public Brasswick::Observers::Subject<ShapeGeometry> {
public:
    using Listener = Brasswick::Observers::Subject<ShapeGeometry>::Listener;

    const glm::vec3& Offset() const { return offset; }
    void SetOffset(const glm::vec3& value);
    float Range() const { return range; }
    // Ignored at 0 or below; otherwise clamped to RangeMax.
    void SetRange(float value);
    float RangeMax() const { return rangeMax; }
    // Ignored at 0 or below; neither notifies nor re-clamps the range.
    void SetRangeMax(float value);
    int Smoothness() const { return smoothness; }
    // At least 1.
    void SetSmoothness(int value);

    // Calls the new listener at once with a fresh geometry, then subscribes it.
    void AddListener(Listener listener, std::unique_ptr<Brasswick::Engine::IDisposable>& unsubscriber) override;

    virtual ShapeGeometry GetGeometry() = 0;
    // The rays along the shape's edge, from the transform's position plus the offset, turned
    // by the transform's rotation.
    virtual std::vector<Brasswick::Engine::Ray> GetRays(const Brasswick::Engine::Transform& transform) const = 0;
    // The class name, for messages.
    virtual std::string_view KindName() const = 0;

    // Builds the geometry once and sends it to every listener, when there is any.
    void NotifyShapeModification();

protected:
    Shape() = default;
    // The constructors' common start: the offset, then the range through its setter (so
    // clamped to the default maximum); with `rangeIsMaximum`, a positive range also becomes the
    // maximum.
    void Begin(const glm::vec3& startOffset, float startRange, bool rangeIsMaximum);

    glm::vec3 offset{0.0f};
    float range = 100.0f;
    float rangeMax = 100.0f;
    int smoothness = 24;
};

} // namespace Cindral::Shapes
