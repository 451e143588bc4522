#pragma once

#include "blackbox/Task.h"
#include "data/ActionErrorConfig.h"
#include "platform/serialization/Serializable.h"

#include "platform/util/Color.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Cindral::Hub {
class Canticle;
}
namespace Cindral::Dungeon::Data {
class BuffPlayer;
}
namespace Cindral::Dungeon::Entities {
class INodeControllable;
class INodeDestroyable;
} // namespace Cindral::Dungeon::Entities
namespace Cindral::Dungeon::Grids {
class HitInfoHeal;
}

namespace Cindral::Dungeon::Buffs::Tasks {

// The effect task a canticle runs when it is played, authored inside the canticle's definition.
// The definition's one object serves every use check and every play: each begins with Reset and
// SetCanticle. It keeps nothing between runs but the canticle.
class TaskCanticleExecute : public Blackbox::Tasks::Task, public Brasswick::Engine::Serializable {
public:
    using ERROR = Data::ActionErrorConfig::ERROR;

    // The definition that owns this task: an observer, never an owner.
    TaskCanticleExecute& SetCanticle(const Hub::Canticle* value)
    {
        canticle = value;
        return *this;
    }
    const Hub::Canticle* GetCanticle() const { return canticle; }

    // NONE when the canticle may be played now, else the code that says why not. The only gate:
    // Execute does not test again.
    virtual ERROR CanExecute() const = 0;

    // The player's active living units that the canticle accepts, in search order; asked anew at
    // every call. None without a player side (warned).
    std::vector<Entities::INodeControllable*> GetCindralControllableTargets() const;
    // Those of them that can be damaged and repaired.
    std::vector<Entities::INodeDestroyable*> GetCindralDestroyableTargets() const;

    using Task::Execute;

    // Most kinds have no fields.
    void Serialize(Brasswick::Engine::Archive&) override {}

protected:
    // One line of the text shown over each target.
    struct Line {
        std::string text;
        Brasswick::Engine::Color color;
    };

    // The canticle's buffs for the player's side; none without a canticle.
    const std::vector<std::shared_ptr<Data::BuffPlayer>>& PlayerBuffs() const;
    // The field of the last of those buffs that is a B (or derives from it); 0 when none is.
    template <class B>
    int LastPlayerBuffValue(int B::*field) const
    {
        int value = 0;
        for (const auto& buff : PlayerBuffs()) {
            if (const auto* typed = dynamic_cast<const B*>(buff.get())) value = typed->*field;
        }
        return value;
    }
    // The display kinds' lines, each read from the canticle's side buffs of its class.
    Line MovementLine() const;
    Line EnergeticArmourLine() const;
    Line PhysicalArmourLine() const;
    Line DamageLine() const;
    // NONE when the canticle has a valid unit, else NO_TARGET_AVAILABLE.
    ERROR AnyControllableTarget() const;
    // The display kinds' play: the same text over every valid unit, then the closing.
    Brasswick::Engine::Routine ShowOverTargets(std::vector<Line> lines);
    // The term formatted with no argument, or with the one figure.
    static std::string Term(const char* term);
    static std::string Term(const char* term, int figure);
    // Appends the text over the unit for the show time, its lines from line 1 on.
    void ShowText(Entities::INodeControllable* unit, const std::vector<Line>& lines);
    // The closing of every kind that shows texts: a wait of the show time, then the whole
    // timeline.
    Brasswick::Engine::Routine EndShow();

    // A repair the heal kinds will run: the unit and its heal.
    struct RepairInfo {
        Entities::INodeDestroyable* target = nullptr;
        std::shared_ptr<const Grids::HitInfoHeal> hitInfo;
    };
    // The heals of every valid repairable unit, in order, built before any runs: `amount` health
    // points each, or, without one, what each lacks (units at full health left out). A unit
    // that would regain nothing is left out; one without a cell is left out with a warning.
    std::vector<RepairInfo> BuildRepairs(std::optional<int> amount) const;
    // Runs the repairs one after another, each to its end.
    Brasswick::Engine::Routine RunRepairs(std::vector<RepairInfo> repairs);
    // The heal kinds' closing: a wait, then the whole timeline.
    Brasswick::Engine::Routine EndHeal();

    static constexpr float kTextDuration = 1.5f;
    static constexpr float kHealEndWait = 2.0f;

private:
    const Hub::Canticle* canticle = nullptr;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
