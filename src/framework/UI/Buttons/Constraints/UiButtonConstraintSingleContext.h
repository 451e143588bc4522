#pragma once

#include "framework/UI/Buttons/Constraints/UiButtonConstraintContextListener.h"

#include <memory>

namespace Brasswick::Engine {
class ContentAsset;
}

namespace Brasswick::GameSystems::Contexts {
class IGameContext;
}

namespace Brasswick::UI {

// Base of the constraints that watch one context: authored as an asset, or chosen at run time
// by the screen that owns the button.
class UiButtonConstraintSingleContext : public UiButtonConstraintContextListener {
public:
    // Authored: the context asset; null for none. Content that names anything but a context
    // fails to load.
    std::shared_ptr<Engine::ContentAsset> context;

    // The watched context: the authored asset as a context on first use, or what
    // SetGameContext gave. Null for none.
    GameSystems::Contexts::IGameContext* GetGameContext();
    // Watches another context (null: none) and has the button refresh.
    void SetGameContext(GameSystems::Contexts::IGameContext* value);

    void LoadFields(const Engine::FieldReader& fields) override;

protected:
    // A context is watched and is in the top layer.
    bool ContextPresent();

private:
    GameSystems::Contexts::IGameContext* gameContext = nullptr;
    bool gameContextResolved = false;
};

} // namespace Brasswick::UI
