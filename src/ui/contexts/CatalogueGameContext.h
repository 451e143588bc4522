#pragma once

#include "framework/GameSystems/Contexts/GameContext.h"
#include "ui/contexts/ContextBehaviourEntry.h"
#include "ui/contexts/GameContextBehaviourRegistry.h"
#include "ui/contexts/ICatalogueGameContext.h"

#include <memory>
#include <string>
#include <vector>

namespace Cindral::Contexts {

// Base of the game's contexts: the ordered behaviour list is authored in the context's
// definition ("behaviours") and built on first use, its legend texts translated then.
template <class T>
class CatalogueGameContext : public Brasswick::GameSystems::Contexts::GameContext<T>, public ICatalogueGameContext {
public:

    // As authored; read once, when the definition loads.
    std::vector<ContextBehaviourEntry> behaviours;

    void Serialize(Brasswick::Engine::Archive& archive) override
    {
        Brasswick::Engine::ContentAsset::Serialize(archive);
        archive.Field("behaviours", behaviours);
    }

    // The built behaviours (built now if they were not yet), and their class names in order.
    const BehaviourList& BuiltBehaviours() override { return this->Behaviours(); }
    const std::vector<std::string>& BuiltBehaviourClasses() override
    {
        this->Behaviours();
        return builtClasses;
    }

protected:
    BehaviourList SetupBehaviours() override
    {
        GameContextBehaviourRegistry::Built built = GameContextBehaviourRegistry::Build(this->TypeName(), behaviours);
        builtClasses = std::move(built.classes);
        return std::move(built.behaviours);
    }

private:
    std::vector<std::string> builtClasses;
};

} // namespace Cindral::Contexts
