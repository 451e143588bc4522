/*
 * Runs the shop screen of the hub: five tabs, of which one page is shown at a time, the pop-ups
 * that open when a tile, skill or troop is clicked, and the preview the shop sector draws beside
 * some tabs. Init subscribes the screen to its tiles, buttons and pop-ups; after that, clicks go
 * out to a pop-up's Show, and a ship skill or troop purchase comes back through RefreshAll. Select
 * and Leave bracket a visit, and Open does the switching between tabs from one table, kTabs. Child
 * objects are kept as paths and looked up at each use, so a lookup that finds nothing skips its
 * step.
 */
#include "hub/UIStarholdWindowShop.h"

#include "data/Equipment.h"
#include "entities/StoryLibrary.h"
#include "framework/GameSystems/Contexts/GameContextSystem.h"
#include "hub/Blueprint.h"
#include "hub/StarholdManager.h"
#include "hub/StarholdSectorShop.h"
#include "hub/UIBlueprint.h"
#include "hub/UIStarholdShopBlueprintPopup.h"
#include "hub/UIStarholdShopCanticles.h"
#include "hub/UIStarholdShopShipPopup.h"
#include "hub/UIStarholdShopShipSkillButton.h"
#include "hub/UIStarholdShopTab.h"
#include "hub/UIStarholdShopTechTree.h"
#include "hub/UIStarholdShopTroopPopup.h"
#include "hub/UIStarholdTechTreeTroop.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdSettings.h"
#include "saves/SaveDataStarholdStory.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"
#include "ui/StoryDialog.h"
#include "ui/SceneCallables.h"
#include "ui/UIPanel.h"
#include "ui/UITutoStoryManager.h"
#include "ui/contexts/GameContextStarholdTech.h"
#include "ui/input/ControllerManager.h"

namespace Cindral::Hub {

using Brasswick::Engine::ChildPath;
using Brasswick::Engine::GameObject;
using Brasswick::GameSystems::Contexts::GameContextSystem;
using Dungeon::Entities::StoryLibrary;
using Saves::SaveDataStarholdStory;

namespace {

// Gives null when there is no save state or the state holds no hub data, so callers test it first.
// The pointer is borrowed from the state: use it at once and don't store it, since another
// campaign brings other data.
Saves::SaveDataStarhold* CurrentHub()
{
    const auto state = Saves::SaveManager::Get();
    return state ? state->dataStarhold.get() : nullptr;
}

// Each tab: its page and header fields, its one-time tutorial (the library's dialog and the
// story record's state of that name) and whether the hologram shows beside it.
struct TabSpec {
    std::string UIStarholdWindowShop::*page;
    std::string UIStarholdWindowShop::*header;
    std::shared_ptr<UI::StoryDialog> StoryLibrary::*dialog;
    SaveDataStarholdStory::TutorialStatePtr SaveDataStarholdStory::*state;
    bool preview;
};

// Row order is the numeric order of TAB, because Spec indexes with the cast value: value 3 picks
// the shipTech row, whose preview flag is false. Reordering either side alone would pair a tab
// with another tab's page, header and tutorial.
constexpr TabSpec kTabs[] = {
    {&UIStarholdWindowShop::weaponTech, &UIStarholdWindowShop::tabWeapon, &StoryLibrary::tutoHubTechWeapons,
     &SaveDataStarholdStory::tutoHubTechWeapons, true},
    {&UIStarholdWindowShop::supportTech, &UIStarholdWindowShop::tabSupport, &StoryLibrary::tutoHubTechBackpack,
     &SaveDataStarholdStory::tutoHubTechBackpack, true},
    {&UIStarholdWindowShop::troopsTech, &UIStarholdWindowShop::tabTroops, &StoryLibrary::tutoHubTechTroops,
     &SaveDataStarholdStory::tutoHubTechTroops, true},
    {&UIStarholdWindowShop::shipTech, &UIStarholdWindowShop::tabShip, &StoryLibrary::tutoHubTechShip,
     &SaveDataStarholdStory::tutoHubTechShip, false},
    {&UIStarholdWindowShop::canticles, &UIStarholdWindowShop::tabCanticles, &StoryLibrary::tutoHubTechCanticle,
     &SaveDataStarholdStory::tutoHubTechCanticle, false},
};

// The tab must have a value from 0 to 4; the index is used as it comes.
const TabSpec& Spec(UIStarholdWindowShop::TAB tab)
{
    return kTabs[static_cast<int>(tab)];
}

void SetGraphicsAt(const GameObject& owner, const std::string& path, bool on)
{
    if (GameObject* entry = ChildPath::FindObject(owner, path)) UIStarholdShopTechTree::SetGraphics(*entry, on);
}

// Matched by index with the arrays in LoadFields and CheckFieldPaths. A field added, removed or
// moved here needs the same change in both, at the same position.
const ChildPath::Field kFields[] = {
    {"weaponTech"},
    {"supportTech"},
    {"troopsTech"},
    {"shipTech"},
    {"canticles"},
    ChildPath::Holding<UIStarholdShopTab>("tabWeapon", "UIStarholdShopTab"),
    ChildPath::Holding<UIStarholdShopTab>("tabSupport", "UIStarholdShopTab"),
    ChildPath::Holding<UIStarholdShopTab>("tabTroops", "UIStarholdShopTab"),
    ChildPath::Holding<UIStarholdShopTab>("tabShip", "UIStarholdShopTab"),
    ChildPath::Holding<UIStarholdShopTab>("tabCanticles", "UIStarholdShopTab"),
    {"FirstSelectable"},
    ChildPath::Holding<UIStarholdShopCanticles>("canticlesTree", "UIStarholdShopCanticles"),
    ChildPath::Holding<Dungeon::UI::UIPanel>("window", "UIPanel"),
    {"zephelScourgeItem"},
    {"surgeAxeOthrinDlcBonusItem"},
    ChildPath::Holding<UIStarholdShopBlueprintPopup>("blueprintPopup", "UIStarholdShopBlueprintPopup"),
    ChildPath::Holding<UIStarholdShopShipPopup>("shipPopup", "UIStarholdShopShipPopup"),
    ChildPath::Holding<UIStarholdShopTroopPopup>("troopPopup", "UIStarholdShopTroopPopup"),
};

} // namespace

// Can be null, as can the same lookup in Open and the preview handlers, which test it before use.
IStarholdSector* UIStarholdWindowShop::GetSector()
{
    return StarholdManager::GetSector<StarholdSectorShop>();
}

// Tiles are wired first, then the pop-ups, then the bonus items, and the trees come at the end.
// Every Add is preceded by a Remove of the same object and method pair, so a second run leaves one
// handler where it would otherwise call twice.
void UIStarholdWindowShop::Init()
{
    GameObject& owner = *GetGameObject();
    for (UIBlueprint* tile : owner.GetComponentsInChildren<UIBlueprint>(true)) {
        // The blueprint pop-up's own tile shows what is on offer; it asks for nothing.
        if (tile->GetGameObject()->GetComponentInParent<UIStarholdShopBlueprintPopup>(true)) continue;
        tile->Initialize();
        // Init may run again (a new campaign in the same scene): one subscription each.
        tile->onPointerEnter.Remove({this, &UIStarholdWindowShop::PreviewBlueprint});
        tile->onPointerEnter.Add({this, &UIStarholdWindowShop::PreviewBlueprint});
        tile->onPointerExit.Remove({this, &UIStarholdWindowShop::UnPreviewBlueprint});
        tile->onPointerExit.Add({this, &UIStarholdWindowShop::UnPreviewBlueprint});
        tile->onClick.Remove({this, &UIStarholdWindowShop::AskBlueprint});
        tile->onClick.Add({this, &UIStarholdWindowShop::AskBlueprint});
    }
    WirePopups();
    Saves::SaveDataStarhold* hub = CurrentHub();
    // Without hub data this is false, so the expansion's item is switched off, while the other
    // bonus item is switched on in either case.
    const bool expansion = hub && hub->Settings().SchismarDlc();
    SetGraphicsAt(owner, zephelScourgeItem, true);
    SetGraphicsAt(owner, surgeAxeOthrinDlcBonusItem, expansion);
    // Last, so that a tile the campaign does not offer stays hidden wherever it sits.
    for (UIStarholdShopTechTree* tree : owner.GetComponentsInChildren<UIStarholdShopTechTree>(true)) tree->Initialize();
}

// Connects both ends of a purchase: a click on a skill or troop node leads to the Ask method that
// shows its pop-up, and the pop-up's bought event leads to RefreshAll. The blueprint pop-up is
// only initialized here; its tiles are subscribed in Init.
void UIStarholdWindowShop::WirePopups()
{
    GameObject& owner = *GetGameObject();
    for (UIStarholdShopShipSkillButton* button : owner.GetComponentsInChildren<UIStarholdShopShipSkillButton>(true)) {
        button->onClicked.Remove({this, &UIStarholdWindowShop::AskShipSkill});
        button->onClicked.Add({this, &UIStarholdWindowShop::AskShipSkill});
    }
    for (UIStarholdTechTreeTroop* node : owner.GetComponentsInChildren<UIStarholdTechTreeTroop>(true)) {
        node->onClicked.Remove({this, &UIStarholdWindowShop::AskTroop});
        node->onClicked.Add({this, &UIStarholdWindowShop::AskTroop});
    }
    if (UIStarholdShopBlueprintPopup* popup = BlueprintPopup()) popup->Initialize();
    if (UIStarholdShopShipPopup* popup = ShipPopup()) {
        popup->Initialize();
        popup->onSkillBought.Remove({this, &UIStarholdWindowShop::RefreshAll});
        popup->onSkillBought.Add({this, &UIStarholdWindowShop::RefreshAll});
    }
    if (UIStarholdShopTroopPopup* popup = TroopPopup()) {
        popup->Initialize();
        popup->onTroopBought.Remove({this, &UIStarholdWindowShop::RefreshAll});
        popup->onTroopBought.Add({this, &UIStarholdWindowShop::RefreshAll});
    }
}

void UIStarholdWindowShop::AskBlueprint(UIBlueprint* tile)
{
    if (UIStarholdShopBlueprintPopup* popup = BlueprintPopup(); popup && tile) popup->Show(tile);
}

void UIStarholdWindowShop::AskShipSkill(UIStarholdShopShipSkillButton* button)
{
    if (UIStarholdShopShipPopup* popup = ShipPopup(); popup && button) popup->Show(button);
}

void UIStarholdWindowShop::AskTroop(UIStarholdTechTreeTroop* node)
{
    if (UIStarholdShopTroopPopup* popup = TroopPopup(); popup && node) popup->Show(node);
}

// Redraws every tile, troop node and skill button instead of just the one bought, so that entries
// affected by the same purchase are brought up to date too. The canticles list isn't covered; Open
// refreshes it when its tab is chosen.
void UIStarholdWindowShop::RefreshAll()
{
    GameObject& owner = *GetGameObject();
    for (UIBlueprint* tile : owner.GetComponentsInChildren<UIBlueprint>(true)) tile->Refresh();
    for (UIStarholdTechTreeTroop* node : owner.GetComponentsInChildren<UIStarholdTechTreeTroop>(true)) node->Refresh();
    for (UIStarholdShopShipSkillButton* button : owner.GetComponentsInChildren<UIStarholdShopShipSkillButton>(true)) {
        button->Refresh();
    }
}

// Refreshes before the window opens, so changes made since the last visit are already in place
// when it appears. It ends with OpenWeapon each time; the tab left open on the last visit is not
// remembered.
void UIStarholdWindowShop::Select()
{
    RefreshAll();
    if (GameContextSystem::Instance()) {
        GameContextSystem::SetContext(Contexts::GameContextStarholdTech::Instance(), GameContextSystem::INDEX::MAIN);
    }
    Dungeon::UI::ControllerManager::SetSelectedObject(ChildPath::FindObject(*GetGameObject(), FirstSelectable));
    if (Dungeon::UI::UIPanel* panel = Window()) panel->Open();
    OpenWeapon();
}

void UIStarholdWindowShop::Leave()
{
    // Undoes the context set in Select, under the same test that the context system exists.
    if (GameContextSystem::Instance()) GameContextSystem::ResetContexts(true);
    if (Dungeon::UI::UIPanel* panel = Window()) panel->Close();
}

// Offers the tab's tutorial, then swaps the page and header, then sets the preview. Opening the
// tab already shown is fine: it is closed and activated again.
void UIStarholdWindowShop::Open(TAB tab)
{
    const TabSpec& spec = Spec(tab);
    const auto* library = StoryLibrary::Instance();
    Saves::SaveDataStarhold* hub = CurrentHub();
    // The conditional yields a temporary shared_ptr, and the const reference keeps it alive for
    // the whole if statement. The story record must be tested as well, because its tutorial state
    // is reached by dereferencing it below.
    if (const auto& dialog = library ? library->*spec.dialog : nullptr; dialog && hub && hub->story) {
        if (auto* popup = UI::UITutoStoryManager::Find("UIStarholdWindowShop")) {
            popup->TryOpen(UI::UITutoStoryManager::POSITION::MIDDLE, dialog->messages, (*hub->story).*spec.state, {});
        }
    }
    // Closing everything first means the previous tab needn't be known, and leaves just the new
    // page active and its header focused.
    CloseAll();
    if (GameObject* page = Page(tab)) page->SetActive(true);
    if (UIStarholdShopTab* header = Header(tab)) header->Focus();
    if (tab == TAB::CANTICLES) {
        if (UIStarholdShopCanticles* list = CanticlesTree()) list->Refresh();
    }
    // Before the sector's first selection there is no hologram yet; it shows when it spawns.
    if (auto* sector = StarholdManager::GetSector<StarholdSectorShop>(); sector && sector->model) {
        if (spec.preview) {
            sector->ShowPreview();
        } else {
            sector->HidePreview();
        }
    }
}

void UIStarholdWindowShop::CloseAll()
{
    // The 5 matches the rows of kTabs. With a sixth tab and this bound unchanged, the new page
    // would stay active behind whichever tab is opened next.
    for (int i = 0; i < 5; ++i) {
        if (GameObject* page = Page(static_cast<TAB>(i))) page->SetActive(false);
        if (UIStarholdShopTab* header = Header(static_cast<TAB>(i))) header->Blur();
    }
}

// A null blueprint is ignored and leaves the current preview as it is.
void UIStarholdWindowShop::PreviewBlueprint(std::shared_ptr<Blueprint> blueprint)
{
    auto* sector = StarholdManager::GetSector<StarholdSectorShop>();
    if (sector && blueprint) sector->Preview(blueprint->GetEquipment());
}

void UIStarholdWindowShop::UnPreviewBlueprint()
{
    if (auto* sector = StarholdManager::GetSector<StarholdSectorShop>()) sector->ResetPreview();
}

// The member pointer is read from the table row first and then applied to this object, giving the
// path string. For value 1 that is supportTech, and for Header it is tabSupport.
GameObject* UIStarholdWindowShop::Page(TAB tab) const
{
    return ChildPath::FindObject(*GetGameObject(), this->*Spec(tab).page);
}

UIStarholdShopTab* UIStarholdWindowShop::Header(TAB tab) const
{
    return ChildPath::Find<UIStarholdShopTab>(*GetGameObject(), this->*Spec(tab).header);
}

UIStarholdShopCanticles* UIStarholdWindowShop::CanticlesTree() const
{
    return ChildPath::Find<UIStarholdShopCanticles>(*GetGameObject(), canticlesTree);
}

Dungeon::UI::UIPanel* UIStarholdWindowShop::Window() const
{
    return ChildPath::Find<Dungeon::UI::UIPanel>(*GetGameObject(), window);
}

UIStarholdShopBlueprintPopup* UIStarholdWindowShop::BlueprintPopup() const
{
    return ChildPath::Find<UIStarholdShopBlueprintPopup>(*GetGameObject(), blueprintPopup);
}

UIStarholdShopShipPopup* UIStarholdWindowShop::ShipPopup() const
{
    return ChildPath::Find<UIStarholdShopShipPopup>(*GetGameObject(), shipPopup);
}

UIStarholdShopTroopPopup* UIStarholdWindowShop::TroopPopup() const
{
    return ChildPath::Find<UIStarholdShopTroopPopup>(*GetGameObject(), troopPopup);
}

// The quoted method names are plain strings, so renaming a method does not change its key and the
// compiler won't notice a mismatch with callers that use the string.
void UIStarholdWindowShop::RegisterSceneCalls()
{
    using Cindral::UI::Clickable;
    Clickable<UIStarholdWindowShop>("UIStarholdWindowShop", "OpenWeapon", &UIStarholdWindowShop::OpenWeapon);
    Clickable<UIStarholdWindowShop>("UIStarholdWindowShop", "OpenSupport", &UIStarholdWindowShop::OpenSupport);
    Clickable<UIStarholdWindowShop>("UIStarholdWindowShop", "OpenTroops", &UIStarholdWindowShop::OpenTroops);
    Clickable<UIStarholdWindowShop>("UIStarholdWindowShop", "OpenShip", &UIStarholdWindowShop::OpenShip);
    Clickable<UIStarholdWindowShop>("UIStarholdWindowShop", "OpenCanticles", &UIStarholdWindowShop::OpenCanticles);
}

void UIStarholdWindowShop::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    // The current values are copied in before loading and all copied back after, so an entry that
    // Load leaves alone keeps its value. Position links the three lists: index 10 is
    // FirstSelectable in each.
    std::string paths[std::size(kFields)];
    std::string* targets[] = {&weaponTech, &supportTech, &troopsTech, &shipTech, &canticles, &tabWeapon, &tabSupport, &tabTroops,
                              &tabShip, &tabCanticles, &FirstSelectable, &canticlesTree, &window, &zephelScourgeItem,
                              &surgeAxeOthrinDlcBonusItem, &blueprintPopup, &shipPopup, &troopPopup};
    // Compares only the counts. Two entries swapped in one list would still compile and load each
    // path into the wrong member.
    static_assert(std::size(targets) == std::size(kFields));
    for (std::size_t i = 0; i < std::size(kFields); ++i) paths[i] = *targets[i];
    ChildPath::Load(fields, kFields, paths);
    for (std::size_t i = 0; i < std::size(kFields); ++i) *targets[i] = paths[i];
}

void UIStarholdWindowShop::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    // Must follow the order of kFields too; the assertion in LoadFields does not cover this array.
    const std::string paths[] = {weaponTech, supportTech, troopsTech, shipTech, canticles, tabWeapon, tabSupport, tabTroops,
                                 tabShip, tabCanticles, FirstSelectable, canticlesTree, window, zephelScourgeItem,
                                 surgeAxeOthrinDlcBonusItem, blueprintPopup, shipPopup, troopPopup};
    ChildPath::CheckAll(fields, *GetGameObject(), kFields, paths);
}

} // namespace Cindral::Hub
