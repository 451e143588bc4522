#pragma once

#include "platform/core/NamedRegistry.h"

#include <memory>
#include <string_view>

namespace Cindral::Dungeon::Actions {

class IActionINodeAttack;

// The attack action classes a skill asset may name as its attack template, each under its class
// name. The table is closed: content picks among these classes and can make nothing else.
class AttackActionTypes {
public:
    using Factory = std::shared_ptr<IActionINodeAttack> (*)();

    static const Brasswick::Engine::NamedRegistry<Factory>& Get();
    // A new default action of the class so named; null for a name not in the table.
    static std::shared_ptr<IActionINodeAttack> Create(std::string_view name);
    // A new default action of the same class as `action`.
    static std::shared_ptr<IActionINodeAttack> CreateLike(const IActionINodeAttack& action);
};

} // namespace Cindral::Dungeon::Actions
