#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Brasswick::GameSystems::Contexts {
class GameContextBehaviour;
}

namespace Cindral::Contexts {

// What every game context shows of its built behaviour list, whatever its class: for
// checks of the catalogue and tools.
class ICatalogueGameContext {
public:
    using BehaviourList = std::vector<std::shared_ptr<Brasswick::GameSystems::Contexts::GameContextBehaviour>>;

    virtual ~ICatalogueGameContext() = default;
    // The behaviours, built now if they were not yet.
    virtual const BehaviourList& BuiltBehaviours() = 0;
    // Their class names, in list order.
    virtual const std::vector<std::string>& BuiltBehaviourClasses() = 0;
};

} // namespace Cindral::Contexts
