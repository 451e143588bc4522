#pragma once

#include "entities/EntityDataBase.h"
#include "platform/scene/Component.h"
#include "platform/ui/IPointerEnterHandler.h"
#include "platform/ui/IPointerExitHandler.h"

#include <memory>
#include <string>

namespace Brasswick::GameSystems::Contexts {
class IGameContext;
}
namespace Cindral::Dungeon::Entities {
class EntityControllableDataBase;
}
namespace Cindral::Dungeon::UI {
class HUDTextInfo;
}

namespace Cindral::Hub {

// One enemy kind of the mission detail: its portrait, and its name in the floating text while
// the pointer is over it.
// Fields (child paths below the item): "portrait" (Image), "container", "hudTextInfo"
// (HUDTextInfo, may be empty), "gamepadButton" (the UiButton, may be empty).
class UIStarholdMissionDetailVexilItem : public Brasswick::Engine::Component,
                                         public Brasswick::Engine::IPointerEnterHandler,
                                         public Brasswick::Engine::IPointerExitHandler {
public:
    Dungeon::Entities::EntityDataBase::TYPE type = Dungeon::Entities::EntityDataBase::TYPE::NONE;
    std::shared_ptr<Dungeon::Entities::EntityControllableDataBase> baseData;

    std::string portrait;
    std::string container;
    std::string hudTextInfo;
    std::string gamepadButton;

    void Populate(std::shared_ptr<Dungeon::Entities::EntityControllableDataBase> data,
                  Dungeon::Entities::EntityDataBase::TYPE kind);
    // Binds the item's gamepad button to the context, when it carries a context constraint.
    void SetGameContext(Brasswick::GameSystems::Contexts::IGameContext* context);
    // Takes the legend hook off the gamepad button, so the item pushes no legend actions.
    void RemoveControllerHelperNavigateAction();

    void OnPointerEnter(Brasswick::Engine::PointerEventData& eventData) override;
    void OnPointerExit(Brasswick::Engine::PointerEventData& eventData) override;

    Dungeon::UI::HUDTextInfo* TextInfo() const;
    Brasswick::Engine::GameObject* GamepadButton() const;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;
};

} // namespace Cindral::Hub
