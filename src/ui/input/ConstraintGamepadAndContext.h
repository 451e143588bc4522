#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "ui/input/ControllerManager.h"

#include <memory>
#include <string>

namespace Brasswick::Engine {
class CanvasGroup;
class ContentAsset;
}

namespace Brasswick::GameSystems::Contexts {
class IGameContext;
}

namespace Cindral::Dungeon::UI {

// Fades a piece of UI in only while the gamepad is the device and a context sits in the top
// layer, and out otherwise (0.2 s, in-sine). Scene fields: "target" (path below its object of a
// canvas group; "" for none: the component does nothing), "context" (a context asset).
class ConstraintGamepadAndContext : public Brasswick::Engine::Component {
public:
    static constexpr float kFadeDuration = 0.2f;

    Brasswick::Engine::ObjectRef<Brasswick::Engine::CanvasGroup> target;
    std::shared_ptr<Brasswick::Engine::ContentAsset> context;

    // The context asset as a context, looked up on first use and kept.
    Brasswick::GameSystems::Contexts::IGameContext* GameContext();
    bool IsValid();
    void Refresh();

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void DeviceChanged(ControllerManager::CONTROLLER_TYPE) { Refresh(); }

    std::string targetPath;
    Brasswick::GameSystems::Contexts::IGameContext* gameContext = nullptr;
    bool gameContextResolved = false;
};

} // namespace Cindral::Dungeon::UI
