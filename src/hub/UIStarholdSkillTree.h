#pragma once

#include "framework/Delegates/Event.h"
#include "framework/Triggers/IInitializable.h"
#include "hub/SLOT.h"
#include "platform/util/Color.h"
#include "ui/UIPanel.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Brasswick::Engine {
class GameObject;
class Label;
class Routine;
}
namespace Cindral::Dungeon::UI {
class UIFixedItemContainer;
class UISkillButton;
}
namespace Cindral::Saves {
class SaveDataStarholdSettings;
}

namespace Cindral::Hub {

class ForgewrightData;
class SkillTree;
class SkillTreeBranch;
class SkillTreeNode;
class SkillTreeNodeEquipment;
class SkillTreeNodeSkill;
class UIStarholdSkillTreePopup;

// The discipline panel of the customisation screen: one column per branch of the commander's
// tree, each node a button, where the hub currency buys the commander's next level. It enforces
// the campaign's discipline option (0 free, 1 one discipline only, 2 random levels), says why a
// purchase is refused, and in the random mode offers one button that buys a random node.
// Scene fields (child paths below the panel unless told, each may be empty): "branches" (list of
// UIFixedItemContainer columns, in branch order), "brancheDlcSchismar" (the KYRATHI column, also
// in the list), "skillTreePopupPanel" (the popup's UIPanel), "skillTreePopup"
// (UIStarholdSkillTreePopup), "labelDescriptionDiscipline" (Label shared by the column hovers),
// "skillNodePrefab", "equipmentNodePrefab" (template paths of the node widgets),
// "randomButtonContainer", "txtPreviewCostRandomButton" (Label), "windowUnlockInProgress".
class UIStarholdSkillTree : public Dungeon::UI::UIPanel, public Brasswick::Triggers::IInitializable {
public:
    static constexpr const char* kTermRandom = "DlcSchismar/HUB_LevelUp_Forbidden_Discipline_Random";
    static constexpr const char* kTermUnique = "DlcSchismar/HUB_LevelUp_Forbidden_Discipline_Unique";
    static constexpr const char* kTermCantReach = "XboxOne/HUB_Customization_Skill_Forbidden";
    static constexpr const char* kTermNoCurrency = "Update1/HUB_Customization_LevelUp_Forbidden";
    static constexpr const char* kTermDisciplineInfo = "HUB/Customization_Discipline_Info";
    static constexpr const char* kSoundRefused = "event:/UI/M_UI_sfx_Bouton_Impossible";
    static constexpr const char* kSoundOpen = "event:/UI/M_UI_Bouton_SkillTree_ouverture_petitSousMenu_NouvelEmplacement";
    static constexpr float kErrorSeconds = 2.0f;
    static constexpr float kIdleLabelAlpha = 0.25f;

    // The colour of the shared description label, as the first panel created found it.
    static inline std::optional<Brasswick::Engine::Color> colorDefault;

    std::vector<std::string> branches;
    std::string brancheDlcSchismar;
    std::string skillTreePopupPanel;
    std::string skillTreePopup;
    std::string labelDescriptionDiscipline;
    std::string skillNodePrefab;
    std::string equipmentNodePrefab;
    std::string randomButtonContainer;
    std::string txtPreviewCostRandomButton;
    std::string windowUnlockInProgress;

    // Every node widget refreshes on it.
    Brasswick::Delegates::Event<> OnRefresh;

    UIStarholdSkillTree();
    ~UIStarholdSkillTree() override;

    // Without the second content pack's campaign option the KYRATHI column goes; the unlock
    // overlay hides.
    void Initialize() override;
    // Columns set up from the commander's tree, one node widget a frame per column.
    void Populate(std::shared_ptr<ForgewrightData> commander);
    const std::shared_ptr<ForgewrightData>& Commander() const { return forgewrightData; }
    const std::shared_ptr<SkillTree>& Tree() const { return skillTree; }

    // The widgets refresh; the random button shows the next price while the tree is not full
    // under the random option.
    void Refresh();
    // The tree's progress goes back to the commander, which announces it.
    void SaveData();
    // Pays the next level: currency, level, experience, points, augment capacity.
    void LevelUp();
    // The random button.
    void RandomLevelUp();
    void OnSkillNodeClicked(const std::shared_ptr<SkillTreeNodeSkill>& node);
    void OnSkillNodeEnter(const std::shared_ptr<SkillTreeNodeSkill>& node);
    void OnSkillNodeExit();
    void OnEquipmentNodeChooseSlot(const std::shared_ptr<SkillTreeNodeEquipment>& node, SLOT slot);
    void RefreshSkillButton(Dungeon::UI::UISkillButton& button, const SkillTreeNodeSkill& node);
    void CheckAchievement();
    // What the popup runs after a cancel; nothing without a popup.
    void SetOnDialogCancel(std::function<void()> action);

    // The refusals: 2 s on the hub's error line, then the glitch.
    void LevelUpForbiddenRandom();
    void LevelUpForbiddenCantUnlock();
    void LevelUpForbiddenCantReach();
    void LevelUpForbiddenNoctrine();

    Brasswick::Engine::Routine LevelUpSkill(std::shared_ptr<SkillTreeNodeSkill> node);
    Brasswick::Engine::Routine LevelUpEquipment(std::shared_ptr<SkillTreeNodeEquipment> node, SLOT slot);
    Brasswick::Engine::Routine CrtRandomLevelUp();
    // While the random routine runs the button refuses.
    bool IsRandomLevelUpRunning() const { return randomRunning; }

    // The campaign's discipline option and the price of the commander's next level.
    static int Discipline();
    int NextPrice() const;
    // The level-up tutorial, once per save.
    static void OfferTutorial(bool multi);

    std::vector<Dungeon::UI::UIFixedItemContainer*> Columns() const;
    Dungeon::UI::UIPanel* PopupPanel() const;
    UIStarholdSkillTreePopup* Popup() const;
    Brasswick::Engine::Label* LabelDescription() const;
    Brasswick::Engine::GameObject* RandomButtonContainer() const;
    Brasswick::Engine::Label* TxtPreviewCostRandomButton() const;
    Brasswick::Engine::GameObject* WindowUnlockInProgress() const;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Brasswick::Engine::Routine CrtSetup(std::shared_ptr<SkillTreeBranch> branch, Dungeon::UI::UIFixedItemContainer* column);
    void OnSettingsUpdated(Saves::SaveDataStarholdSettings&);
    // The idle hint, faint, in the label's own colour.
    void ShowIdleDescription();
    void ListenTree(bool add);
    void Refuse(const char* term);
    void ShowOverlay(bool shown);
    void OpenPopupFor(const std::shared_ptr<SkillTreeNode>& node, SLOT slot);

    std::shared_ptr<ForgewrightData> forgewrightData;
    std::shared_ptr<SkillTree> skillTree;
    bool randomRunning = false;
};

} // namespace Cindral::Hub
