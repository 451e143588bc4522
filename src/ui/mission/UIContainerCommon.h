#pragma once

#include "platform/scene/Component.h"
#include "ui/mission/IUIElement.h"

#include <string>

namespace Cindral::Dungeon::UI {

class UIAwakeLevel;

// The parent of the screens shown in every mission phase: starts hidden, shown and hidden with its object.
// Scene field: "awakeLevel", the child path of the awakening gauge (a UIAwakeLevel); a path
// naming nothing fails the load, an unset one leaves the container without a gauge.
class UIContainerCommon : public Brasswick::Engine::Component, public IUIElement {
public:
    void Initialize() override;
    void Show();
    void Hide() override;
    // The awakening level display the awakening steps refresh (its scene path).
    const std::string& AwakeLevelPath() const { return awakeLevelPath; }
    // The gauge at that path; null when the field is unset or the gauge is gone.
    UIAwakeLevel* AwakeLevel() const;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

private:
    std::string awakeLevelPath;
};

} // namespace Cindral::Dungeon::UI
