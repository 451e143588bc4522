#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "ui/mission/IUIElement.h"

#include <string>
#include <vector>

namespace Brasswick::Engine {
class Routine;
}

namespace Cindral::Dungeon::UI {

class UICognitionItem;
class UIPrefabContainer;

// The player side's cognition points as a row of lit and unlit points. The row is built once
// from the gauge size of the current campaign (again only after Initialize); gains and spends
// light or put out the points one by one, half a second apart, and a preview makes the points
// a cost would take blink red (solid red when the cost is more than is held).
// Fields: "prCognitionItem" (template of one point, a UICognitionItem), "pointContainer" (child
// path of the row, a UIPrefabContainer).
class UICognitionGauge : public Brasswick::Engine::Component, public IUIElement {
public:
    // Seconds between two points of a gain or a spend.
    static constexpr float pointDelay = 0.5f;
    // Seconds of one way of a preview's blink.
    static constexpr float blinkDuration = 0.25f;

    std::string prCognitionItem;
    std::string pointContainer;
    // The points, the leftmost first.
    std::vector<Brasswick::Engine::ObjectRef<UICognitionItem>> cognitionItems;
    // Points held: those with an index below it are lit.
    int currentValue = 0;

    // Forgets the points and destroys the row's objects; the next use builds them again.
    void Initialize() override;
    // Shown and hidden with its screen.
    void Hide() override {}

    // Builds the points if they are not built yet.
    void Setup();
    void SetValue(int value);
    // Redraws every point at once, ending any blink.
    void Refresh();
    // Counts the points at once and lights the new ones one by one.
    void Gain(int value);
    // Counts the points at once and puts out the spent ones one by one, from the top.
    void Spend(int value);
    void Preview(int value);

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

private:
    Brasswick::Engine::Routine GainRoutine(int value);
    Brasswick::Engine::Routine SpendRoutine(int value);
    UICognitionItem* Item(long long index) const;
    UIPrefabContainer* Container() const;

    bool built = false;
};

} // namespace Cindral::Dungeon::UI
