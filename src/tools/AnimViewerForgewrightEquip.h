/*
 * Declares an event that holds which piece to show as three enum values, which PlayEvent passes
 * together to the model.
 */
#pragma once

#include "tools/AnimViewerEvent.h"
#include "hub/EQUIPMENT.h"
#include "hub/SLOT.h"
#include "hub/SLOT_ITEM.h"

#include <string>
#include <vector>

namespace Cindral::Tools {

// Shows one piece on the commander model. Fields: "slot", "slotItem", "equipment" (numbers).
class AnimViewerForgewrightEquip : public AnimViewerEvent {
public:
    AnimViewerForgewrightEquip() = default;

    // These defaults stay in force for fields that the data leaves out. The fields hold the enums'
    // numbers, so renumbering an enum changes what existing data selects.
    Hub::SLOT slot = Hub::SLOT::NONE;
    Hub::SLOT_ITEM slotItem = Hub::SLOT_ITEM::DEFAULT;
    Hub::EQUIPMENT equipment = Hub::EQUIPMENT::NONE;

    Brasswick::Engine::Routine PlayEvent(Dungeon::Entities::Node* node, Brasswick::Engine::Animator* animator) override;
    std::vector<std::string> GetNames() const override;
    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
};

} // namespace Cindral::Tools
