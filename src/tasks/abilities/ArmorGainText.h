#pragma once

#include <memory>
#include <optional>

namespace Cindral::Dungeon::Data {
class BuffUpdateArmorEnergicalMax;
class BuffUpdateArmorPhysicalMax;
class ISkill;
} // namespace Cindral::Dungeon::Data
namespace Cindral::Dungeon::Entities {
class INode;
}
namespace Cindral::Dungeon::Timelines {
class StepHUDINodeTextInfoShow;
}

namespace Cindral::Dungeon::Abilities::Tasks {

// The two armour maxima a self-buff raises, read as the first of each kind among the skill's
// owner buffs, and the text over the unit that shows both gains.
class ArmorGainText {
public:
    // A skill lacking either buff is one content error naming the skill; that line stays empty.
    static ArmorGainText Read(const Data::ISkill* skill);

    // Line 1 the physical gain, line 2 the energy gain, each in its armour colour.
    std::shared_ptr<Timelines::StepHUDINodeTextInfoShow> Text(Entities::INode* unit, float duration) const;
    // The same two lines for gains read elsewhere (a taunt's armour); a gain of none leaves its
    // line empty.
    static std::shared_ptr<Timelines::StepHUDINodeTextInfoShow> Lines(Entities::INode* unit, float duration,
                                                                      std::optional<int> physical, std::optional<int> energy);

    std::shared_ptr<Data::BuffUpdateArmorEnergicalMax> buffArmorEner;
    std::shared_ptr<Data::BuffUpdateArmorPhysicalMax> buffArmorPhys;
};

} // namespace Cindral::Dungeon::Abilities::Tasks
