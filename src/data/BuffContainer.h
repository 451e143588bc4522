#pragma once

#include <memory>
#include <vector>

namespace Cindral::Dungeon::Data {

class Buff;

// The buffs a unit carries, in the order they were added. Here: holding and listing them; their
// ticks, stacking and expiry come with the buff work.
class BuffContainer {
public:
    // A null buff is not held.
    void Add(std::shared_ptr<Buff> buff)
    {
        if (buff) buffs.push_back(std::move(buff));
    }
    const std::vector<std::shared_ptr<Buff>>& Gets() const { return buffs; }

private:
    std::vector<std::shared_ptr<Buff>> buffs;
};

} // namespace Cindral::Dungeon::Data
