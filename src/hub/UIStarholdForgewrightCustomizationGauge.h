#pragma once

#include "platform/scene/Component.h"
#include "platform/util/Color.h"

#include <memory>
#include <string>

namespace Brasswick::Engine {
class GameObject;
class Image;
}

namespace Cindral::Hub {

class EntityData;

// The row of energy points of a commander or of a part's plug cost: one point per unit, made from
// the point template under the gauge's container ("container", a child path; the gauge's own
// object when empty). A point's colour goes on the image of the template's first child (the
// point's own image when it has no child).
class UIStarholdForgewrightCustomizationGauge : public Brasswick::Engine::Component {
public:
    static constexpr Brasswick::Engine::Color kUsed{0.0f, 1.0f, 1.0f, 1.0f};
    static constexpr Brasswick::Engine::Color kFree{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr Brasswick::Engine::Color kBonus{0.0f, 1.0f, 0.0f, 1.0f};

    std::string container;
    std::string prCell;

    // A commander's energy: its total in points, cyan for the used ones (all of them with a
    // bonus), white for the rest, then `bonus` green points. Any other record hides the gauge.
    void Populate(const std::shared_ptr<EntityData>& record, int bonus);
    // That many cyan points; the gauge shows only for a count above 0.
    void Populate(int value);
    // The points shown.
    int CellCount() const;
    // The image a point's colour goes on: its first child's, else its own.
    static Brasswick::Engine::Image* PointImage(const Brasswick::Engine::GameObject& point);
    // The colour of the shown point at that index (white when there is none).
    Brasswick::Engine::Color CellColor(int index) const;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

private:
    Brasswick::Engine::GameObject* Container() const;
    void Clear() const;
    void AddPoint(const Brasswick::Engine::Color& color) const;
};

} // namespace Cindral::Hub
