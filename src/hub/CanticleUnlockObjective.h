#pragma once

#include "grid/DamageConstant.h"
#include "platform/serialization/Serializable.h"

#include <map>
#include <optional>
#include <string>

namespace Cindral::Hub {

class StatsContainer;

// A goal on the campaign statistics that unlocks a canticle; authored inside the canticle's
// definition, one kind per statistic. Each kind also has a non-virtual CalculteValue, the
// statistic it reads, which is its current value.
class CanticleUnlockObjective : public Brasswick::Engine::Serializable {
public:
    // Whether those statistics meet the goal.
    virtual bool Unlocked(const StatsContainer& stats) const = 0;
    // The number the goal asks for.
    virtual int GetUnlockValue() const = 0;
    // How far those statistics have come.
    virtual int GetCurrentValue(const StatsContainer& stats) const = 0;
    // The goal as a translated sentence, its number filled in.
    virtual std::string GetUnlockRequirement() const = 0;

    std::string Description() const { return GetUnlockRequirement(); }

protected:
    // The translation of `term` with {0} = `value`, which also picks the plural form.
    static std::string Requirement(const char* term, int value);

    // The goals counted per damage type: the count of `type`, 0 without an entry or a table;
    // reading fails on a type outside the enum, naming the field.
    using DAMAGE_TYPE = Dungeon::Grids::DamageConstant::DAMAGE_TYPE;
    static int CountOf(const std::optional<std::map<DAMAGE_TYPE, int>>& table, DAMAGE_TYPE type);
    static void CheckDamageType(Brasswick::Engine::Archive& archive, DAMAGE_TYPE type);
};

} // namespace Cindral::Hub
