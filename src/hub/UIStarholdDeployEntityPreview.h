#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "framework/Delegates/Event.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/IPointerEnterHandler.h"
#include "platform/ui/IPointerExitHandler.h"

#include <glm/vec2.hpp>

#include <memory>
#include <string>

namespace Brasswick::Engine {
class Image;
class RawImage;
}

namespace Cindral::Hub {

class EntityData;
class StarholdEntityPreviewer;

// A live 3D preview of one unit: its own previewer renders the model, the drawer shows the
// middle of that square picture as wide as the drawer's aspect, and every info widget below the
// preview is refilled when the record changes.
// Scene fields: "previewer" (StarholdEntityPreviewer template), "previewDrawer" (path of a
// RawImage below), "selectable", "rollOverImage" (path of an Image below, optional),
// "clickEvent" and "enterEvent" (sound events).
class UIStarholdDeployEntityPreview : public Brasswick::Engine::Component,
                                      public Brasswick::Engine::IPointerEnterHandler,
                                      public Brasswick::Engine::IPointerExitHandler,
                                      public Brasswick::Engine::IPointerClickHandler {
public:
    static constexpr float kHoverDuration = 0.15f;
    static constexpr float kHoverScale = 1.03f;

    bool selectable = false;
    std::string clickEvent;
    std::string enterEvent;
    Brasswick::Delegates::Event<std::shared_ptr<EntityData>> OnSelect;

    void SetEntityData(std::shared_ptr<EntityData> data);
    void Hide();
    const std::shared_ptr<EntityData>& selectedEntity() const { return selected; }
    StarholdEntityPreviewer* Previewer() const { return previewer.Get(); }
    Brasswick::Engine::RawImage* Drawer() const;

    // The drawer's uv window for its size; nothing for a height of 0.
    void UpdateTextureWindow();

    void OnPointerEnter(Brasswick::Engine::PointerEventData& eventData) override;
    void OnPointerExit(Brasswick::Engine::PointerEventData& eventData) override;
    void OnPointerClick(Brasswick::Engine::PointerEventData& eventData) override;

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

private:
    void ShowTexture();
    void TweenHover(float scale);

    Brasswick::Engine::ObjectRef<StarholdEntityPreviewer> previewer;
    std::shared_ptr<EntityData> selected;
    glm::vec2 drawnSize{-1.0f, -1.0f};
    std::string previewerTemplate;
    std::string drawerPath;
    std::string rollOverPath;
};

} // namespace Cindral::Hub
