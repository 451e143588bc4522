#pragma once

#include "platform/scene/ObjectRef.h"
#include "ui/hud/HUDElement.h"

#include <memory>

namespace Brasswick::Engine {
class Tween;
}
namespace Cindral::Dungeon::Entities {
class NodeVexilProps;
}

namespace Cindral::Dungeon::UI {

// The scan mark over a scannable enemy decoration: shown scaling in from 0 to 1 in 0.2 s, its
// button pressable or not. A press (OnClick, bound to the mark's button in the content) raises
// InputEvents::OnScan with the decoration, only while the mark is shown pressable.
class HUDNodeVexilPropsScan : public HUDElement {
public:
    static constexpr float SHOW_DURATION = 0.2f;

    ~HUDNodeVexilPropsScan() override;

    void Show(Entities::NodeVexilProps* props, bool enabled);
    void Hide() override;
    void OnClick();

    bool IsPressable() const { return pressable; }
    // The decoration it was last shown for; null once that is gone.
    Entities::NodeVexilProps* GetProps() const { return props.Get(); }

private:
    Brasswick::Engine::ObjectRef<Entities::NodeVexilProps> props;
    std::shared_ptr<Brasswick::Engine::Tween> scaling;
    bool pressable = false;
};

} // namespace Cindral::Dungeon::UI
