#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Cindral::Dungeon::Entities {
class INodeDungeonEvent;
}

namespace Cindral::Dungeon::Exploration {

class DungeonEventDialog;
class DungeonEventDialogActionInfo;

// One page of a placed event's dialog as it is shown: built fresh each time, never saved.
class DungeonEventDialogInfo {
public:
    DungeonEventDialogInfo(Entities::INodeDungeonEvent* node, const DungeonEventDialog* dialog);

    Entities::INodeDungeonEvent* nodeEvent = nullptr;
    // Content, owned by its event.
    const DungeonEventDialog* dungeonEventDialog = nullptr;
    // One per offered choice, in choice order.
    std::vector<std::shared_ptr<DungeonEventDialogActionInfo>> actions;

    void AddAction(std::shared_ptr<DungeonEventDialogActionInfo> action) { actions.push_back(std::move(action)); }
    // The picture of the page: the event's illustration, by content name; empty for none. (The
    // sector's picture as a fallback comes with the event definitions.)
    std::string GetIllustration() const;
    // The page's description term; empty without one.
    std::string GetDescription() const;
};

} // namespace Cindral::Dungeon::Exploration
