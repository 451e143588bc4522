#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

#include <memory>
#include <string>

namespace Cindral::Dungeon::UI {
class HUDEntityName;
}

namespace Cindral::Hub {

class ForgewrightData;

// The labels over one commander stand of the team deck: the commander's name, made on first use
// from the team screen's name template, 32 units above the stand's canvas.
// Scene fields: "hudLife", "healButton" (child paths, may be empty; the screen does not drive
// them).
class UIStarholdTeamInfos : public Brasswick::Engine::Component {
public:
    static constexpr float kNameHeight = 32.0f;

    std::shared_ptr<ForgewrightData> forgewrightData;

    bool HasForgewright() const { return forgewrightData != nullptr; }
    // Binds the squad's commander at that index (none past the list's end), then CreateUI.
    void Init(int index);
    // The name label made when missing, then set to "first last"; nothing without a commander.
    void CreateUI();

    Dungeon::UI::HUDEntityName* HudName() const { return hudName.Get(); }
    Brasswick::Engine::GameObject* HudLife() const;
    Brasswick::Engine::GameObject* HealButton() const;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

private:
    Brasswick::Engine::ObjectRef<Dungeon::UI::HUDEntityName> hudName;
    std::string hudLifePath;
    std::string healButtonPath;
};

} // namespace Cindral::Hub
