#pragma once

#include "platform/scene/Component.h"

#include <memory>

namespace Cindral::Hub {

class ForgewrightData;

// One commander position on the ship's team deck: which commander of the hub team stands here.
class StarholdTeamSlot : public Brasswick::Engine::Component {
public:
    // The commander's index in the hub team list; -1 while the slot is empty.
    int forgewrightIndex = -1;
    std::shared_ptr<ForgewrightData> forgewrightData;

    int ForgewrightIndex() const { return forgewrightIndex; }
    bool HasForgewright() const { return forgewrightData != nullptr; }
    const std::shared_ptr<ForgewrightData>& GetForgewrightData() const { return forgewrightData; }

    // Takes the team's commander at that index (none outside a campaign or past the list's
    // end) and shows the slot.
    void Init(int index);
    // Hides the commander's model, if any, and empties the slot; the slot itself stays shown.
    void Clean();
};

} // namespace Cindral::Hub
