#pragma once

#include "ui/UIWindow.h"

#include <memory>
#include <string>

namespace Cindral::Dungeon::Entities {
class SectorConfig;
}

namespace Cindral::Hub {

// The window that announces a newly reachable sector, opened through the hub's window host. It
// keeps the sector it was given and what its validation does.
// Scene field: "validate" (path of the window's button below it).
class UIWindowSector : public Dungeon::UI::UIWindow {
public:
    void Setup(Callback onValidate);
    // The sector the window announces.
    void SetupSector(std::shared_ptr<Dungeon::Entities::SectorConfig> sector);
    // The window's button: runs the validate callback (the host closes the window with it).
    void BtnValidate();

    const Callback& OnValidate() const { return onValidate; }

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;
    const std::shared_ptr<Dungeon::Entities::SectorConfig>& GetSector() const { return sector; }

private:
    Callback onValidate;
    std::string validatePath;
    std::shared_ptr<Dungeon::Entities::SectorConfig> sector;
};

} // namespace Cindral::Hub
