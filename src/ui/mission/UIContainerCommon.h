#pragma once

#include "platform/scene/Component.h"
#include "ui/mission/IUIElement.h"

#include <string>

namespace Cindral::Dungeon::UI {

// The parent of the screens shown in every mission phase: starts hidden, shown and hidden with its object.
// Scene field: "awakeLevel" (scene path of the awakening level display).
class UIContainerCommon : public Brasswick::Engine::Component, public IUIElement {
public:
    void Initialize() override;
    void Show();
    void Hide() override;
    // The awakening level display the awakening steps refresh (its scene path).
    const std::string& AwakeLevelPath() const { return awakeLevelPath; }

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

private:
    std::string awakeLevelPath;
};

} // namespace Cindral::Dungeon::UI
