/*
 * The confirmation step of a level-up: one of the two Refresh overloads records what is to be
 * bought, a skill node or an equipment node with its slot, and fills the matching view. Open and
 * Close handle only the input context, while the UIPanel is closed separately by the cancel and
 * purchase paths. Buying runs as a coroutine over several frames, with `buying` and the Buy button
 * shut until it ends. On success it closes the panel and the skill tree and then tells the window
 * to level up.
 */
#include "hub/UIStarholdSkillTreePopup.h"

#include "framework/GameSystems/Contexts/GameContextSystem.h"
#include "framework/Utils/TimeManager.h"
#include "framework/sound/FmodExtensions.h"
#include "hub/Blueprint.h"
#include "hub/ForgewrightData.h"
#include "hub/SkillTreeNodeEquipment.h"
#include "hub/SkillTreeNodeSkill.h"
#include "hub/StarholdConfig.h"
#include "hub/UIBlueprint.h"
#include "hub/UIStarhold.h"
#include "hub/UIStarholdCostHandler.h"
#include "hub/UIStarholdForgewrightCustomizationGauge.h"
#include "hub/UIStarholdSkillInfo.h"
#include "hub/UIStarholdSkillTree.h"
#include "hub/UIStarholdWindowCustomization.h"
#include "data/SkillInstance.h"
#include "localization/I2LocalizationManager.h"
#include "platform/routines/Routine.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "ui/UIPanel.h"
#include "ui/contexts/GameContextDungeonTutorial.h"
#include "ui/contexts/GameContextStarholdCohortCustomizeDisciplineUnlock.h"
#include "ui/input/ControllerManager.h"

namespace Cindral::Hub {

using Brasswick::Engine::ChildPath;
using Brasswick::Engine::GameObject;
using Brasswick::GameSystems::Contexts::GameContextSystem;
using Unlock = Contexts::GameContextStarholdCohortCustomizeDisciplineUnlock;

namespace {

// Fetched anew on each use, as the window may not exist; null covers both a missing window and a
// missing tree.
UIStarholdSkillTree* TreePanel()
{
    UIStarholdWindowCustomization* window = UIStarhold::GetWindow<UIStarholdWindowCustomization>();
    return window ? window->SkillTree() : nullptr;
}

} // namespace

void UIStarholdSkillTreePopup::RefreshCommon()
{
    UIStarholdSkillTree* panel = TreePanel();
    const auto& commander = panel ? panel->Commander() : nullptr;
    // With no commander the title, prices and gauge all keep what they showed before.
    if (!commander) return;
    if (Brasswick::Engine::Label* title = LabelLevelup()) {
        // The title names the level being bought: a commander at level 3 reads 4.
        title->SetText(Boot::I2LocalizationManager::TranslateAndFormat(kTermTitle, {commander->GetName(), commander->level + 1}));
    }
    const int price = panel->NextPrice();
    if (UIStarholdCostHandler* counter = CostHandlerLevelup()) counter->Initialize(price, false, true, true, false, {});
    // Shows what would be left after paying: 5 owned at a price of 2 gives 3.
    if (UIStarholdCostHandler* counter = CostHandlerRemaining()) {
        counter->Initialize(StarholdConfig::ResourceDataOwned() - price, false, true, true, false, {});
    }
    if (UIStarholdForgewrightCustomizationGauge* gauge = CustomizationGauge()) gauge->Populate(commander, 1);
}

// Sets the skill and clears the equipment and slot. CrtBuy tests both nodes in turn, so a leftover
// from an earlier choice would be bought along with this one.
void UIStarholdSkillTreePopup::Refresh(std::shared_ptr<SkillTreeNodeSkill> node)
{
    nodeSkill = std::move(node);
    nodeEquipment.reset();
    slot = SLOT::NONE;
    RefreshCommon();
    if (GameObject* view = SkillUnlocked()) view->SetActive(true);
    if (GameObject* view = ArmorUnlocked()) view->SetActive(false);
    UIStarholdSkillTree* panel = TreePanel();
    if (UIStarholdSkillInfo* info = SkillInfo(); info && nodeSkill) {
        // The bare pointer comes from a result that is only sure to last until this statement
        // ends. Without a panel the instance is asked for with a null commander.
        info->Populate(nodeSkill->GetSkillInstance(panel ? panel->Commander().get() : nullptr).get());
    }
}

// The mirror of the skill overload: the skill is cleared, so that CrtBuy levels the equipment
// alone.
void UIStarholdSkillTreePopup::Refresh(std::shared_ptr<SkillTreeNodeEquipment> node, SLOT chosen)
{
    nodeEquipment = std::move(node);
    nodeSkill.reset();
    slot = chosen;
    RefreshCommon();
    if (GameObject* view = SkillUnlocked()) view->SetActive(false);
    if (GameObject* view = ArmorUnlocked()) view->SetActive(true);
    std::shared_ptr<Hub::Blueprint> first;
    if (nodeEquipment && nodeEquipment->equipments) {
        for (const auto& [kind, list] : *nodeEquipment->equipments) {
            // If the slot is absent or its list empty, `first` stays null and the tile is
            // initialized with null.
            if (kind == chosen && !list.empty()) first = list.front();
        }
    }
    if (UIBlueprint* tile = Blueprint()) {
        // Set ahead of Initialize, so that the flag already holds while the tile is being filled.
        tile->forceUnlock = true;
        tile->Initialize(first);
    }
}

// Adds the context layer that Close removes, so the two must be called in pairs. The pad's focus
// is picked after a delay of 1 and not at once.
void UIStarholdSkillTreePopup::Open()
{
    if (GameContextSystem::Instance()) GameContextSystem::AddLayer(Unlock::Instance(), GameContextSystem::INDEX::MAIN);
    Brasswick::Utils::TimeManager::Delay(1, [] { Dungeon::UI::ControllerManager::AutoSelectObject(); });
}

void UIStarholdSkillTreePopup::Close()
{
    if (GameContextSystem::Instance()) GameContextSystem::RemoveLayer(Unlock::Instance(), true);
}

void UIStarholdSkillTreePopup::SetBuyOpen(bool open)
{
    if (Brasswick::Engine::Button* button = BtnBuy()) button->SetInteractable(open);
}

void UIStarholdSkillTreePopup::OnClickBtnBuy()
{
    // The purchase takes a few frames: a second press meanwhile would pay for a second level.
    if (buying) return;
    // The flag is raised before the launch because the coroutine's end clears it; raised
    // afterwards, it could stay set for good if the routine had already finished.
    buying = true;
    SetBuyOpen(false);
    Scene::FmodExtensions::SafePlayOneShot(GetGameObject(), kSoundBuy);
    if (Brasswick::Utils::TimeManager::LaunchCoroutine(CrtBuy()).IsValid()) return;
    // Without a time manager nothing runs, and Buy may not stay shut.
    buying = false;
    SetBuyOpen(true);
}

// Pays for the recorded node, waits out any tutorial and closes everything. The popup and window
// can vanish during each yield, so both are held as checked references and tested again before
// members are used.
Brasswick::Engine::Routine UIStarholdSkillTreePopup::CrtBuy()
{
    Brasswick::Engine::ObjectRef<UIStarholdSkillTreePopup> self(this);
    struct Done {
        Brasswick::Engine::ObjectRef<UIStarholdSkillTreePopup> popup;
        // Runs on every way out once the body has begun, including the early returns and the
        // destruction of a suspended coroutine, so Buy is opened again in each case. A popup that
        // is already gone is left alone.
        ~Done()
        {
            if (!popup) return;
            popup->buying = false;
            popup->SetBuyOpen(true);
        }
    } done{self};
    // The context layer goes before the purchase starts; the panel itself stays until the last
    // steps below.
    Close();
    UIStarholdWindowCustomization* window = UIStarhold::GetWindow<UIStarholdWindowCustomization>();
    UIStarholdSkillTree* panel = window ? window->SkillTree() : nullptr;
    // Leaving here buys nothing, and the guard above makes Buy available again.
    if (!panel) co_return;
    Brasswick::Engine::ObjectRef<UIStarholdWindowCustomization> heldWindow(window);
    if (nodeSkill) {
        Brasswick::Engine::Routine run = panel->LevelUpSkill(nodeSkill);
        co_yield std::move(run);
    }
    co_yield nullptr;
    if (!self || !heldWindow) co_return;
    // The tree panel is fetched again because the pointer from before the yields may be stale;
    // null skips the equipment purchase.
    panel = heldWindow->SkillTree();
    if (nodeEquipment && panel) {
        Brasswick::Engine::Routine run = panel->LevelUpEquipment(nodeEquipment, slot);
        co_yield std::move(run);
    }
    co_yield nullptr;
    if (!self || !heldWindow) co_return;
    UIStarholdSkillTree::OfferTutorial(true);
    // Holds the closing steps back, one yield at a time, while the tutorial's context is present.
    // With no context system the loop is skipped.
    while (GameContextSystem::Instance() &&
           GameContextSystem::HasContext(Contexts::GameContextDungeonTutorial::Instance(), -1)) {
        co_yield nullptr;
        if (!self || !heldWindow) co_return;
    }
    // The popup and the tree are closed before the window's LevelUp. If the popup or window
    // disappeared earlier, none of these three steps runs.
    if (Dungeon::UI::UIPanel* own = Panel()) own->Close();
    heldWindow->CloseSkillTree();
    heldWindow->LevelUp();
}

void UIStarholdSkillTreePopup::OnClickBtnCancel()
{
    // Cancelling during a purchase is ignored: it would not stop the coroutine, which has already
    // removed the context layer that Close would remove again.
    if (UIStarhold::IsLocked() || buying) return;
    if (Dungeon::UI::UIPanel* panel = Panel()) panel->Close();
    Close();
    // Called last, when the popup is already closed, and optional.
    if (OnCancel) OnCancel();
}

Dungeon::UI::UIPanel* UIStarholdSkillTreePopup::Panel() const
{
    // An empty path means that the panel sits on this very object and not on a child.
    if (skillTreePopupPanel.empty()) return GetGameObject()->GetComponent<Dungeon::UI::UIPanel>();
    return ChildPath::Find<Dungeon::UI::UIPanel>(*GetGameObject(), skillTreePopupPanel);
}

// Like the accessors below, this searches by path on each call and stores nothing. The callers
// test the result for null, so a scene lacking one of these children just goes without that part.
Brasswick::Engine::Label* UIStarholdSkillTreePopup::LabelLevelup() const
{
    return ChildPath::Find<Brasswick::Engine::Label>(*GetGameObject(), labelLevelup);
}
GameObject* UIStarholdSkillTreePopup::SkillUnlocked() const { return ChildPath::FindObject(*GetGameObject(), skillUnlocked); }
GameObject* UIStarholdSkillTreePopup::ArmorUnlocked() const { return ChildPath::FindObject(*GetGameObject(), armorUnlocked); }
UIStarholdSkillInfo* UIStarholdSkillTreePopup::SkillInfo() const
{
    return ChildPath::Find<UIStarholdSkillInfo>(*GetGameObject(), skillInfo);
}
UIBlueprint* UIStarholdSkillTreePopup::Blueprint() const { return ChildPath::Find<UIBlueprint>(*GetGameObject(), blueprint); }
UIStarholdCostHandler* UIStarholdSkillTreePopup::CostHandlerLevelup() const
{
    return ChildPath::Find<UIStarholdCostHandler>(*GetGameObject(), costHandlerLevelup);
}
UIStarholdCostHandler* UIStarholdSkillTreePopup::CostHandlerRemaining() const
{
    return ChildPath::Find<UIStarholdCostHandler>(*GetGameObject(), costHandlerRemaining);
}
UIStarholdForgewrightCustomizationGauge* UIStarholdSkillTreePopup::CustomizationGauge() const
{
    return ChildPath::Find<UIStarholdForgewrightCustomizationGauge>(*GetGameObject(), customizationGauge);
}
Brasswick::Engine::Button* UIStarholdSkillTreePopup::BtnBuy() const
{
    return ChildPath::Find<Brasswick::Engine::Button>(*GetGameObject(), btnBuy);
}

void UIStarholdSkillTreePopup::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    // The present value is passed as the default, so a field the scene does not give keeps what it
    // had.
    skillTreePopupPanel = fields.GetString("skillTreePopupPanel", skillTreePopupPanel);
    labelLevelup = fields.GetString("labelLevelup", labelLevelup);
    skillUnlocked = fields.GetString("skillUnlocked", skillUnlocked);
    armorUnlocked = fields.GetString("armorUnlocked", armorUnlocked);
    skillInfo = fields.GetString("skillInfo", skillInfo);
    blueprint = fields.GetString("blueprint", blueprint);
    costHandlerLevelup = fields.GetString("costHandlerLevelup", costHandlerLevelup);
    costHandlerRemaining = fields.GetString("costHandlerRemaining", costHandlerRemaining);
    customizationGauge = fields.GetString("customizationGauge", customizationGauge);
    btnBuy = fields.GetString("btnBuy", btnBuy);
}

// The component types must match those the accessors search for, or a path could pass here and
// still give null later. The two unlocked views are only switched on and off, so for them any
// object will do.
void UIStarholdSkillTreePopup::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    const auto& owner = *GetGameObject();
    ChildPath::Check<Dungeon::UI::UIPanel>(fields, owner, "skillTreePopupPanel", skillTreePopupPanel, "UIPanel");
    ChildPath::Check<Brasswick::Engine::Label>(fields, owner, "labelLevelup", labelLevelup, "Label");
    ChildPath::CheckObject(fields, owner, "skillUnlocked", skillUnlocked);
    ChildPath::CheckObject(fields, owner, "armorUnlocked", armorUnlocked);
    ChildPath::Check<UIStarholdSkillInfo>(fields, owner, "skillInfo", skillInfo, "UIStarholdSkillInfo");
    ChildPath::Check<UIBlueprint>(fields, owner, "blueprint", blueprint, "UIBlueprint");
    ChildPath::Check<UIStarholdCostHandler>(fields, owner, "costHandlerLevelup", costHandlerLevelup, "UIStarholdCostHandler");
    ChildPath::Check<UIStarholdCostHandler>(fields, owner, "costHandlerRemaining", costHandlerRemaining, "UIStarholdCostHandler");
    ChildPath::Check<UIStarholdForgewrightCustomizationGauge>(fields, owner, "customizationGauge", customizationGauge,
                                                              "UIStarholdForgewrightCustomizationGauge");
    ChildPath::Check<Brasswick::Engine::Button>(fields, owner, "btnBuy", btnBuy, "Button");
}

} // namespace Cindral::Hub
