#pragma once

#include "ui/UIPanel.h"

#include <memory>

namespace Cindral::Hub {

class ForgewrightData;

// The discipline skill-tree panel of the customisation screen. For now it only keeps the
// commander it was given; the tree view itself comes later.
class UIStarholdSkillTree : public Dungeon::UI::UIPanel {
public:
    void Populate(std::shared_ptr<ForgewrightData> commander) { forgewrightData = std::move(commander); }
    const std::shared_ptr<ForgewrightData>& Commander() const { return forgewrightData; }

private:
    std::shared_ptr<ForgewrightData> forgewrightData;
};

} // namespace Cindral::Hub
