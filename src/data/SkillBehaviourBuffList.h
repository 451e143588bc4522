#pragma once

#include "data/SkillBehaviour.h"

#include <memory>
#include <vector>

namespace Cindral::Dungeon::Data {

class Buff;

// A list of buff templates a skill hands out at one moment (the buff container clones them).
// `Kind` is the behaviour kind itself, so each kind has a base of its own and no kind answers a
// lookup for another.
template <class Kind>
class SkillBehaviourBuffList : public SkillBehaviour {
public:
    std::vector<std::shared_ptr<Buff>> buffs;

    const std::vector<std::shared_ptr<Buff>>& GetBuffs() const { return buffs; }
    // The first buff that is a T (kinds derived from T count), or null.
    template <class T>
    std::shared_ptr<T> GetBuff() const
    {
        for (const auto& buff : buffs) {
            if (auto typed = std::dynamic_pointer_cast<T>(buff)) return typed;
        }
        return nullptr;
    }

    // "buffs". Made for the four kinds in SkillBehaviourBuffList.cpp.
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Data
