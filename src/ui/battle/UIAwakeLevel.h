#pragma once

#include "platform/scene/Component.h"
#include "ui/mission/IUIElement.h"

#include <cstdint>
#include <string>

namespace Brasswick::Engine {
class Image;
class Label;
}

namespace Cindral::Dungeon::UI {

// The awakening gauge of the common mission HUD: the mission's alarm level in its centre and a
// fill for how far the current level has gone, both read from the mission's gauge
// (DungeonManager::dungeonAwakeGauge; a mission without one reads as level 0, empty).
// Content fields (child paths; a path naming nothing fails the load): "labelAwakeLevel" (the
// level's label), "imgGauge" (the fill's image).
class UIAwakeLevel : public Brasswick::Engine::Component, public IUIElement {
public:
    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

    // Empties the level's label, then hides.
    void Initialize() override;
    void Hide() override;
    // Shows the gauge and refreshes it.
    void Show();
    // Reads the mission's gauge again.
    virtual void Refresh();

    bool IsShown() const;
    // The level and fill last drawn (-1 and 0 before the first refresh).
    int ShownLevel() const { return shownLevel; }
    float ShownFill() const { return shownFill; }
    // The gauge's value at the last refresh.
    std::int32_t ValueBeforeChange() const { return valueBeforeChange; }

protected:
    void RefreshGauge();

private:
    Brasswick::Engine::Label* LevelLabel() const;
    Brasswick::Engine::Image* Gauge() const;

    std::string labelAwakeLevel;
    std::string imgGauge;
    std::int32_t valueBeforeChange = 0;
    int shownLevel = -1;
    float shownFill = 0.0f;
};

} // namespace Cindral::Dungeon::UI
