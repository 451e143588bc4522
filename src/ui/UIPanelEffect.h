#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "ui/UIPanel.h"

#include <string_view>

namespace Cindral::Dungeon::UI {

// Base of the components that show a panel's state changes. It joins the panel on its own
// object when created and leaves it when destroyed; without a panel it does nothing.
class UIPanelEffect : public Brasswick::Engine::Component {
public:
    // The panel of the effect's object, looked up on first use and kept.
    UIPanel* Panel();

protected:
    void Awake() override;
    void OnDestroy() override;
    // Before the effect joins its panel: the effect's own set-up.
    virtual void Created() {}
    virtual void OnChangeState(UIPanel::STATE state, bool instant) = 0;
    // One warning per component about a missing part.
    void WarnMissing(std::string_view what);

private:
    Brasswick::Engine::ObjectRef<UIPanel> panel;
    bool panelLooked = false;
    bool warned = false;
};

} // namespace Cindral::Dungeon::UI
