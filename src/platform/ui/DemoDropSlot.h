#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/IDropHandler.h"

#include <string>

namespace Brasswick::Engine {

// The demo screen's drop zone: takes a DemoDragItem of its channel, centred in itself.
class DemoDropSlot : public Component, public IDropHandler {
public:
    void OnDrop(PointerEventData& eventData) override;
    void LoadFields(const FieldReader& fields) override;

private:
    std::string channel;
};

} // namespace Brasswick::Engine
