/*
 * Guards the parameters of a live shape and sends rebuilt geometry to its listeners. Setters store
 * an accepted value first and notify afterwards, because GetGeometry reads the fields. Nothing is
 * built while nobody listens, so setter calls made inside constructors stay cheap.
 */
#include "grid/Shape.h"

#include "grid/ShapeMath.h"
#include "platform/core/IDisposable.h"

#include <algorithm>
#include <cmath>

namespace Cindral::Shapes {

void Shape::SetOffset(const glm::vec3& value)
{
    if (!ShapeMath::IsFinite(value)) return;
    offset = value;
    NotifyShapeModification();
}

void Shape::SetRange(float value)
{
    if (!std::isfinite(value) || value <= 0.0f) return;
    range = std::min(value, rangeMax);
    NotifyShapeModification();
}

void Shape::SetRangeMax(float value)
{
    if (!std::isfinite(value) || value <= 0.0f) return;
    rangeMax = value;
}

void Shape::SetSmoothness(int value)
{
    smoothness = std::max(1, value);
    NotifyShapeModification();
}

void Shape::Begin(const glm::vec3& startOffset, float startRange, bool rangeIsMaximum)
{
    SetOffset(startOffset);
    SetRange(startRange);
    // Runs after the clamp: a start range of 250 is stored as 100, then the maximum becomes 250.
    if (rangeIsMaximum && startRange > 0.0f) SetRangeMax(startRange);
}

void Shape::AddListener(Listener listener, std::unique_ptr<Brasswick::Engine::IDisposable>& unsubscriber)
{
    // Has to precede the move below, which may leave the listener empty.
    if (listener) listener(GetGeometry());
    Subject<ShapeGeometry>::AddListener(std::move(listener), unsubscriber);
}

void Shape::NotifyShapeModification()
{
    if (!HasListeners()) return;
    const ShapeGeometry geometry = GetGeometry();
    Notify(geometry);
}

} // namespace Cindral::Shapes
