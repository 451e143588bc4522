#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Brasswick::Engine {
struct Sprite;
}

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
    // The picture of the page: the event's own when it names a picture file, else the running
    // mission's sector picture; null when neither is known.
    std::shared_ptr<Brasswick::Engine::Sprite> GetIllustration() const;
    // The first line's term; empty without lines or when a character speaks the first line.
    std::string GetDescription() const;
};

} // namespace Cindral::Dungeon::Exploration
