#pragma once

#include "platform/scene/ObjectRef.h"
#include "ui/UIWindow.h"

#include <memory>
#include <string>

namespace Brasswick::Engine {
class CanvasGroup;
class Image;
class Label;
}
namespace Cindral::Dungeon::Entities {
class SectorConfig;
}

namespace Cindral::Hub {

// The window that announces a newly reachable sector, opened through the hub's window host: the
// sector's banner, its title in upper case and in the sector's colour, and its description. It
// pops in on its own context layer; Escape (up) or the button validates, and the host closes it
// with the validate callback.
// Scene fields: those of UIWindow, "validate" (path of the window's button), "imgSectorBanner"
// (path of an Image), "txtSectorUnlockedTitle" and "txtSectorDescription" (paths of Labels),
// "btnClose" (path of the close button's object); all below the window, all optional.
class UIWindowSector : public Dungeon::UI::UIWindow {
public:
    static constexpr const char* kOpenSound = "event:/UI/UI_EXPLORATION/M_EXPLO_Aparitions_PANNEAUX";
    static constexpr const char* kCloseSound = "event:/UI/UI_HUB/M_UI_Bouton_CLOSE_apres_Mission";
    static constexpr float kOpenScaleDuration = 0.3f;
    static constexpr float kOpenFadeDelay = 0.1f;
    static constexpr float kFadeDuration = 0.2f;
    static constexpr float kCloseScaleDuration = 0.5f;

    UIWindowSector();
    ~UIWindowSector() override;

    void Setup(Callback onValidate);
    // Fills the window with the sector it announces.
    void SetupSector(std::shared_ptr<Dungeon::Entities::SectorConfig> sector);
    // The window's button: runs the validate callback (the host closes the window with it).
    void BtnValidate();

    const Callback& OnValidate() const { return onValidate; }
    const std::shared_ptr<Dungeon::Entities::SectorConfig>& GetSector() const { return sector; }

    Brasswick::Engine::Image* Banner() const;
    Brasswick::Engine::Label* Title() const;
    Brasswick::Engine::Label* Description() const;
    Brasswick::Engine::GameObject* CloseButton() const;

    void Update() override;
    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    void BeforeOpen() override;
    Brasswick::Engine::Routine BeforeClose() override;

private:
    Callback onValidate;
    std::shared_ptr<Dungeon::Entities::SectorConfig> sector;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::CanvasGroup> canvasGroup;

    enum PATH { VALIDATE, BANNER, TITLE, DESCRIPTION, CLOSE, PATH_COUNT };
    std::string paths[PATH_COUNT];
};

} // namespace Cindral::Hub
