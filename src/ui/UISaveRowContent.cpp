/*
 * Fills a save row from a saved state and offers helpers for the list around it. Show writes into
 * the widgets the caller hands over and takes the picture's name from Picture; Part looks up a
 * row's widgets by path and reports a miss through ReportMissing. ScrollToTop and ChainRows work
 * on the list as a whole. The functions are static and the class has no fields, so nothing is
 * remembered between calls.
 */
#include "ui/UISaveRowContent.h"

#include "entities/CindralLibrary.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "saves/SaveState.h"

namespace Cindral::Dungeon::UI {

using Entities::CindralLibrary;
using Entities::SaveScreenshotPlace;
using Saves::SaveState;

Brasswick::Engine::GameObject* UISaveRowContent::Part(Brasswick::Engine::GameObject& row, const std::string& path)
{
    if (path.empty()) return &row;
    Brasswick::Engine::GameObject* found = row.FindChild(path);
    if (!found) ReportMissing(row, path);
    return found;
}

void UISaveRowContent::ReportMissing(const Brasswick::Engine::GameObject& row, const std::string& path)
{
    Brasswick::Engine::Log::Error("Save row " + row.Name() + ": no part \"" + path + "\"");
}

void UISaveRowContent::ScrollToTop(Brasswick::Engine::GameObject& content)
{
    if (auto* rect = content.GetComponent<Brasswick::Engine::RectTransform>()) {
        // The horizontal position is kept; just the vertical one is reset.
        rect->SetAnchoredPosition({rect->AnchoredPosition().x, 0.0f});
    }
}

void UISaveRowContent::ChainRows(const std::vector<Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject>>& rows,
                                 Brasswick::Engine::GameObject* after)
{
    using Brasswick::Engine::Selectable;
    std::vector<Selectable*> chain;
    for (const auto& row : rows) {
        // Empty references and rows without a Selectable are dropped first, so the links below
        // join neighbours among what remains. Of three rows with an unselectable middle one, the
        // first leads down to the third.
        if (auto* selectable = row ? row->GetComponent<Selectable>() : nullptr) chain.push_back(selectable);
    }
    Selectable* last = after ? after->GetComponent<Selectable>() : nullptr;
    for (std::size_t i = 0; i < chain.size(); ++i) {
        Brasswick::Engine::Navigation navigation;
        navigation.mode = Brasswick::Engine::Navigation::Mode::Explicit;
        navigation.selectOnUp = i > 0 ? chain[i - 1] : nullptr;
        // The last row leads down to `after`, or nowhere when that is null; `after` itself gets no
        // link back here.
        navigation.selectOnDown = i + 1 < chain.size() ? chain[i + 1] : last;
        Brasswick::Engine::GameObject* row = chain[i]->GetGameObject();
        for (std::size_t c = 0; c < row->ChildCount(); ++c) {
            Brasswick::Engine::GameObject* child = row->GetChild(c);
            // The search covers direct children and is made once per call, so after a button is
            // shown or hidden the rows must be chained again.
            auto* button = child->ActiveSelf() ? child->GetComponent<Selectable>() : nullptr;
            if (!button) continue;
            navigation.selectOnRight = button;
            break;
        }
        chain[i]->SetNavigation(navigation);
    }
}

std::string UISaveRowContent::Picture(const SaveState& state)
{
    const CindralLibrary* library = CindralLibrary::Instance();
    if (!library) {
        Brasswick::Engine::Log::Error("Save row: no CindralLibrary for the save pictures");
        return {};
    }
    SaveScreenshotPlace place = SaveScreenshotPlace::HUB;
    if (state.IsState(SaveState::Data::STATE::BATTLE)) place = SaveScreenshotPlace::BATTLE;
    // Tested last, so this place wins if both states hold; with neither, HUB stays.
    if (state.IsState(SaveState::Data::STATE::DUNGEON)) place = SaveScreenshotPlace::MISSION;
    return library->GetSaveScreenshot(place, state.data.sector);
}

void UISaveRowContent::Show(const SaveState& state, const Brasswick::Engine::Color& colorAutoSave,
                            const Brasswick::Engine::Color& colorSave, Brasswick::Engine::Image* imgBg,
                            Brasswick::Engine::Image* imgScreenshot, Brasswick::Engine::Label* txtLine1,
                            Brasswick::Engine::Label* txtLine2, Brasswick::Engine::Label* txtLine3)
{
    if (imgBg) imgBg->SetColor(state.data.type == SaveState::Data::TYPE::AUTOSAVE ? colorAutoSave : colorSave);
    // Typed save names are the player's own text: plain labels show them as given, never as markup.
    if (txtLine1) txtLine1->SetText(state.GetName());
    if (txtLine2) txtLine2->SetText(state.data.missionName);
    if (txtLine3) txtLine3->SetText(state.GetLine3());
    if (imgScreenshot) {
        const std::string picture = Picture(state);
        // An empty name leaves the image with the sprite it already has.
        if (!picture.empty()) imgScreenshot->SetSpriteByName(picture);
    }
}

} // namespace Cindral::Dungeon::UI
