#pragma once

#include <memory>

namespace Cindral::Dungeon::Data {
class BuffShield;
}
namespace Cindral::Dungeon::Entities {
class INodeBuffable;
}

namespace Cindral::Dungeon::Grids {

// One shield that protects a hit's target and the points it absorbs of that hit; the shield
// action lowers the buff's `shieldAmount` by `damage`.
class HitInfoShield {
public:
    HitInfoShield(Entities::INodeBuffable* nodeBuffable, std::shared_ptr<Data::BuffShield> buff)
        : nodeBuffable(nodeBuffable), buff(std::move(buff))
    {
    }

    // The unit holding the shield (not owned).
    Entities::INodeBuffable* nodeBuffable = nullptr;
    std::shared_ptr<Data::BuffShield> buff;
    int damage = 0;
};

} // namespace Cindral::Dungeon::Grids
