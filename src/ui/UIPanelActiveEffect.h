#pragma once

#include "platform/scene/ObjectRef.h"
#include "ui/UIPanelEffect.h"

#include <string>

namespace Brasswick::Engine {
class GameObject;
}

namespace Cindral::Dungeon::UI {

// Shows its target while the panel is open. Scene field: "target" (path below the effect's
// object).
class UIPanelActiveEffect : public UIPanelEffect {
public:
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> target;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    void Created() override;
    void OnChangeState(UIPanel::STATE state, bool instant) override;

private:
    std::string targetPath;
};

} // namespace Cindral::Dungeon::UI
