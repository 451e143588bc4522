#pragma once

#include "platform/scene/ObjectRef.h"
#include "ui/hud/HUDElement.h"

#include <string>

namespace Brasswick::Engine {
class Label;
}

namespace Cindral::Dungeon::UI {

// A unit's name label (the hub screens show it). Content field: "txtName" (child path of the
// label; unset: warned once, nothing written).
class HUDEntityName : public HUDElement {
public:
    void Show();
    void Hide() override;
    void SetName(const std::string& text);

    Brasswick::Engine::Label* Text() const { return txtName.Get(); }

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    void Awake() override;

private:
    std::string namePath;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::Label> txtName;
};

} // namespace Cindral::Dungeon::UI
