#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/IDropHandler.h"

namespace Cindral::Dungeon::UI {

// A drop zone: takes a dragged element of its channel, keeping where it was let go, and lays
// itself out again at once.
// Scene field: "channel" (int).
class UIDroppable : public Brasswick::Engine::Component, public Brasswick::Engine::IDropHandler {
public:
    int channel = 0;

    void OnDrop(Brasswick::Engine::PointerEventData& eventData) override;
    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
};

} // namespace Cindral::Dungeon::UI
