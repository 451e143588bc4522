#pragma once

#include "ui/contexts/ContextBehaviourEntry.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Brasswick::GameSystems::Contexts {
class GameContextBehaviour;
}

namespace Cindral::Contexts {

// Builds a context's behaviours from the entries of its definition, through one registry of
// the behaviour classes by name. Legend terms are translated here, in the language current
// at the time. A bad entry (unknown class, slot, skin, glyph, mapping or cursor state) is
// logged as an error naming the definition's file and the field, and skipped; the rest stand.
class GameContextBehaviourRegistry {
public:
    using Behaviour = Brasswick::GameSystems::Contexts::GameContextBehaviour;

    struct Built {
        std::vector<std::shared_ptr<Behaviour>> behaviours;
        // The class name of each built behaviour, in list order.
        std::vector<std::string> classes;
    };

    static Built Build(std::string_view contextClass, const std::vector<ContextBehaviourEntry>& entries);
    static std::vector<std::string> ClassNames();
    // The definition file of a context class, as errors name it.
    static std::string DefinitionFile(std::string_view contextClass);
};

} // namespace Cindral::Contexts
