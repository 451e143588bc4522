#pragma once

#include <vector>

namespace Cindral::Dungeon::Entities {
class INodeInteractive;
}

namespace Cindral::Config {

// The map objects that act.
class SearchINodeInteractiveFactory {
public:
    using Objects = std::vector<Dungeon::Entities::INodeInteractive*>;

    // A new list of every registered one, in registry order.
    static Objects GetAll();
    // Those that are active and may run now.
    static Objects GetAllActiveCanExecute();
    // Those that are active and run by themselves when the room is entered.
    static Objects GetAllActivableAtEnterRoom();
};

} // namespace Cindral::Config
