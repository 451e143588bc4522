#pragma once

#include "saves/GameNewSaveState.h"
#include "saves/GameplayConfig.h"
#include "saves/SaveData.h"

#include <memory>
#include <optional>

namespace Cindral::Saves {

// The rules a campaign was started with. Each option is an optional so that a file written
// before the option existed still loads: an unset option reads as its default, which is stored
// at that first read (and so written with the next save). Setters store what they are given.
class SaveDataStarholdSettings : public SaveData {
public:
    using DIFFICULTY = Boot::GameplayConfig::DIFFICULTY;

    static std::shared_ptr<SaveDataStarholdSettings> GetDefault();

    // Every option at its default, in declaration order.
    void SetDefaultValues() override;
    // Gives every option without a value its default; the others stay.
    void DataLoaded() override;
    // Fails reading a difficulty outside the enum.
    void Serialize(Brasswick::Engine::Archive& archive) override;

    // The values of Difficulty, AvailableWeapon, AoeWeapon, NoctrineStart and Canticle when the
    // campaign began, for the achievement checks at its victory.
    DIFFICULTY StartDifficulty();
    void StartDifficulty(DIFFICULTY value) { startDifficulty = value; }
    int StartAvailableWeapon();
    void StartAvailableWeapon(int value) { startAvailableWeapon = value; }
    bool StartAoeWeapon();
    void StartAoeWeapon(bool value) { startAoeWeapon = value; }
    int StartNoctrineStart();
    void StartNoctrineStart(int value) { startNoctrineStart = value; }
    int StartCanticle();
    void StartCanticle(int value) { startCanticle = value; }

    // The difficulty; the gameplay constants turn it into offsets.
    DIFFICULTY Difficulty();
    void Difficulty(DIFFICULTY value) { difficulty = value; }

    // Ironman: the campaign keeps to its own save slot.
    bool IronmanMod();
    void IronmanMod(bool value) { ironmanMod = value; }

    // The second content pack's campaign content is on.
    bool SchismarDlc();
    void SchismarDlc(bool value) { schismarDlc = value; }

    // Commanders who die in a mission are lost for good.
    bool Permadeath();
    void Permadeath(bool value) { permadeath = value; }

    // The campaign-wide awakening countdown is active (held to 0..100; at 100 only the final
    // mission is offered).
    bool Awakening();
    void Awakening(bool value) { awakening = value; }

    // Awakening added when the squad enters a room it has not visited.
    int AwakeningRoom();
    void AwakeningRoom(int value) { awakeningRoom = value; }

    // Awakening added at the end of each full battle turn.
    int AwakeningTurn();
    void AwakeningTurn(int value) { awakeningTurn = value; }

    // Percent added to each commander's maximum life.
    int ForgewrightLife();
    void ForgewrightLife(int value) { forgewrightLife = value; }

    // Percent modifier of the number of enemies, added to the difficulty's offset.
    int ExtraVexil();
    void ExtraVexil(int value) { extraVexil = value; }

    // Percent modifier of enemy life, added to the difficulty's offset.
    int VexilLife();
    void VexilLife(int value) { vexilLife = value; }

    // Additional fights per mission.
    int ExtraFight();
    void ExtraFight(int value) { extraFight = value; }

    // Tactical-point cost of an extra move: fixed, or -1 for a cost rising with each move; 0
    // forbids spending tactical points on movement.
    int ExtraMovement();
    void ExtraMovement(int value) { extraMovement = value; }

    // Skill-tree rule: 1 keeps later skills to branches already started.
    int Discipline();
    void Discipline(int value) { discipline = value; }

    // The once-per-fight cooldown of skills applies.
    bool SkillCooldown();
    void SkillCooldown(bool value) { skillCooldown = value; }

    // An item is worn by one commander at a time.
    bool TechWeaponOne();
    void TechWeaponOne(bool value) { techWeaponOne = value; }

    // Event choices also show the icons of their rewards.
    bool EnhancedExploration();
    void EnhancedExploration(bool value) { enhancedExploration = value; }

    // A mission's narrative events are placed.
    bool NarrativeEvent();
    void NarrativeEvent(bool value) { narrativeEvent = value; }

    // Glyph events are placed.
    bool GlyphEvent();
    void GlyphEvent(bool value) { glyphEvent = value; }

    // Weapon blueprints research offers: 0 all, 1 no melee, 2 no ranged.
    int AvailableWeapon();
    void AvailableWeapon(int value) { availableWeapon = value; }

    // Area weapons are offered by research.
    bool AoeWeapon();
    void AoeWeapon(bool value) { aoeWeapon = value; }

    // Hub currency at the start of the campaign.
    int NoctrineStart();
    void NoctrineStart(int value) { noctrineStart = value; }

    // Percent added to hub-currency rewards.
    int NoctrineModifier();
    void NoctrineModifier(int value) { noctrineModifier = value; }

    // Canticle slots of a deployment.
    int Canticle();
    void Canticle(int value) { canticle = value; }

    // The tactical-point cost of the next extra move, given the extra moves already made this
    // turn: rising by one per move when ExtraMovement is -1, else ExtraMovement; at least 1.
    int GetExtraMovementCost(int extraMovesDone);

    // The options as a new-game record: the start fields from the current options (not the
    // start fields), the rest by name; skipTutorial and techWeaponOne keep the record's defaults.
    Boot::GameNewSaveState::Data ToData();

    // Whether these options keep achievements from unlocking.
    bool AchievementsDisabled();

    // The rule the platform's achievement constraint asks: whether the current campaign's
    // options disable achievements, or nullopt without a current save state or hub record.
    static std::optional<bool> CurrentCampaignAchievementsDisabled();

private:
    std::optional<DIFFICULTY> startDifficulty;
    std::optional<int> startAvailableWeapon;
    std::optional<bool> startAoeWeapon;
    std::optional<int> startNoctrineStart;
    std::optional<int> startCanticle;
    std::optional<DIFFICULTY> difficulty;
    std::optional<bool> ironmanMod;
    std::optional<bool> schismarDlc;
    std::optional<bool> permadeath;
    std::optional<bool> awakening;
    std::optional<int> awakeningRoom;
    std::optional<int> awakeningTurn;
    std::optional<int> forgewrightLife;
    std::optional<int> extraVexil;
    std::optional<int> vexilLife;
    std::optional<int> extraFight;
    std::optional<int> extraMovement;
    std::optional<int> discipline;
    std::optional<bool> skillCooldown;
    std::optional<bool> techWeaponOne;
    std::optional<bool> enhancedExploration;
    std::optional<bool> narrativeEvent;
    std::optional<bool> glyphEvent;
    std::optional<int> availableWeapon;
    std::optional<bool> aoeWeapon;
    std::optional<int> noctrineStart;
    std::optional<int> noctrineModifier;
    std::optional<int> canticle;
};

} // namespace Cindral::Saves
