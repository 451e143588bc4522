#pragma once

#include "blackbox/ActionItem.h"

#include <cstddef>
#include <string>

namespace Cindral::Dungeon::Entities {
class IAreaTrigger;
}

namespace Cindral::Dungeon::Actions {

// Draws a zone's outline when the zone is one to be shown (or the draw is forced): the border of
// its walkable cells (blocked ones too with SetShowUnwalkable) is kept in its info and drawn as
// white lines of width 4 under the zone's object, each twice, the second 0.2 higher. A zone not
// drawn keeps the outline it had.
class ActionIAreaTriggerActive : public Blackbox::Actions::ActionItem<Entities::IAreaTrigger*> {
public:
    static constexpr float LINE_WIDTH = 4.0f;
    static constexpr float SECOND_LINE_HEIGHT = 0.2f;

    explicit ActionIAreaTriggerActive(Entities::IAreaTrigger* zone) : ActionItem(zone) {}

    ActionIAreaTriggerActive& SetShowUnwalkable(bool value)
    {
        showUnwalkable = value;
        return *this;
    }
    ActionIAreaTriggerActive& SetForceShow(bool value)
    {
        forceShow = value;
        return *this;
    }

    // The zone's mark ids: its hash code, the text, then the line's index, all run together
    // ("<hash>AreaTrigger", "<hash>AreaTrigger3", "<hash>AreaTrigger23").
    static std::size_t HashCode(const Entities::IAreaTrigger* zone);
    static std::string MarkId(const Entities::IAreaTrigger* zone, const char* text);
    static std::string MarkId(const Entities::IAreaTrigger* zone, const char* text, std::size_t index);
    static constexpr const char* FIRST_LINE = "AreaTrigger";
    static constexpr const char* SECOND_LINE = "AreaTrigger2";

    void ManageGameEffects() override {}
    void ManageSteps() override;

private:
    bool showUnwalkable = false;
    bool forceShow = false;
};

} // namespace Cindral::Dungeon::Actions
