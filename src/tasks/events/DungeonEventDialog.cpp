/*
 * Builds what one dialog page shows for a placed event, and loads or saves the page. GetDialogInfo
 * first gathers the choices to offer, then asks CanExecute about each and adds it with the answer
 * to a new DungeonEventDialogInfo. The page is only read while this happens, so each call reflects
 * the node as it is at that moment.
 */
#include "tasks/events/DungeonEventDialog.h"

#include "blackbox/Task.h"
#include "entities/INodeDungeonEvent.h"
#include "platform/serialization/Archive.h"
#include "tasks/events/DungeonEvent.h"
#include "tasks/events/DungeonEventDialogAction.h"
#include "tasks/events/DungeonEventDialogActionInfo.h"
#include "tasks/events/DungeonEventDialogChoice.h"
#include "tasks/events/DungeonEventDialogDescription.h"
#include "tasks/events/DungeonEventDialogInfo.h"
#include "tasks/events/Glyph.h"
#include "tasks/events/ITaskDialogActionCanExecute.h"

#include <string>

namespace Cindral::Dungeon::Exploration {

DungeonEventDialog::DungeonEventDialog() = default;
DungeonEventDialog::~DungeonEventDialog() = default;

namespace {

// Every action of the choice, in authored order, is asked; the first no makes it inactive.
bool CanExecute(const DungeonEventDialogChoice& choice, Entities::INodeDungeonEvent* node)
{
    for (const auto& action : choice.actions) {
        if (!action) continue;
        const std::shared_ptr<Tasks::ITaskDialogActionCanExecute> task = action->GetTaskCanExecute();
        // No task means no objection, so the action does not block the choice.
        if (!task) continue;
        // The node must be handed over before the question is asked; it may be null, as
        // GetDialogInfo accepts a null node.
        task->SetINodeDungeonEvent(node);
        if (!task->CanExecute()) return false;
    }
    return true;
}

} // namespace

std::shared_ptr<DungeonEventDialogInfo> DungeonEventDialog::GetDialogInfo(Entities::INodeDungeonEvent* node) const
{
    auto info = std::make_shared<DungeonEventDialogInfo>(node, this);
    const std::shared_ptr<DungeonEvent> event = node ? node->GetDungeonEvent() : nullptr;
    std::vector<std::shared_ptr<DungeonEventDialogChoice>> offered;
    // A non-null event proves that node is non-null, so the loop may use it unchecked. With no
    // glyphs placed, the page offers nothing; it does not fall back to its own choices.
    if (id == ID::START && event && event->type == DungeonEvent::TYPE::GLYPH) {
        for (const auto& glyph : node->GetGlyphs()) {
            if (!glyph) continue;
            auto choice = std::make_shared<DungeonEventDialogChoice>();
            choice->isGlyph = true;
            choice->glyph = glyph;
            choice->actions = glyph->actions;
            offered.push_back(std::move(choice));
        }
    } else {
        for (const auto& choice : choices) {
            if (choice) offered.push_back(choice);
        }
    }
    for (const auto& choice : offered) {
        // A refused choice is still listed, only inactive. The answer is taken once here and not
        // refreshed later.
        info->AddAction(std::make_shared<DungeonEventDialogActionInfo>(choice, CanExecute(*choice, node)));
    }
    return info;
}

bool DungeonEventDialog::HasCharacter() const
{
    for (const auto& line : descriptions) {
        if (line && line->character) return true;
    }
    return false;
}

void DungeonEventDialog::Serialize(Brasswick::Engine::Archive& archive)
{
    UniqueObject::Serialize(archive);
    archive.Field("id", id);
    // The check follows the read of id, which it judges: 8 (H) passes, 9 or -1 fails.
    if (archive.IsReading() && !IsValid(id)) archive.Fail("unknown dialog id " + std::to_string(static_cast<int>(id)));
    archive.Field("descriptions", descriptions);
    archive.Field("choices", choices);
}

} // namespace Cindral::Dungeon::Exploration
