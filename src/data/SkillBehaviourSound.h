#pragma once

#include "data/SkillBehaviour.h"

#include <string>

namespace Cindral::Dungeon::Data {

// The audio events of a skill: chosen on the bar, used, cancelled, hovered.
class SkillBehaviourSound : public SkillBehaviour {
public:
    std::string selectionEvent;
    std::string useEvent;
    std::string cancelEvent;
    std::string hoverEvent;

    const std::string& GetSelectionEvent() const { return selectionEvent; }
    const std::string& GetUseEvent() const { return useEvent; }
    const std::string& GetCancelEvent() const { return cancelEvent; }
    const std::string& GetHoverEvent() const { return hoverEvent; }

    // "selectionEvent", "useEvent", "cancelEvent", "hoverEvent" (absent: empty).
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Data
