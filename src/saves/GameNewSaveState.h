#pragma once

#include "saves/GameplayConfig.h"

namespace Cindral::Boot {

// Makes a new campaign from the new-game window's options.
class GameNewSaveState {
public:
    // The options of a new campaign, as the new-game window fills them, with the rules that
    // mark which options keep achievements from unlocking.
    struct Data {
        using DIFFICULTY = GameplayConfig::DIFFICULTY;

        DIFFICULTY startDifficulty = DIFFICULTY::NORMAL;
        int startAvailableWeapon = 0;
        bool startAoeWeapon = false;
        int startNoctrineStart = 0;
        int startCanticle = 0;
        DIFFICULTY difficulty = DIFFICULTY::NORMAL;
        bool skipTutorial = false;
        bool ironmanMod = false;
        bool permadeath = false;
        bool schismarDlc = false;
        bool awakening = true;
        int awakeningRoom = 2;
        int awakeningTurn = 1;
        int forgewrightLife = 0;
        int extraVexil = 0;
        int vexilLife = 0;
        int extraFight = 0;
        int extraMovement = 1;
        int discipline = 0;
        bool skillCooldown = false;
        bool techWeaponOne = false;
        bool enhancedExploration = false;
        bool narrativeEvent = true;
        bool glyphEvent = true;
        int availableWeapon = 0;
        bool aoeWeapon = true;
        int noctrineStart = 300;
        int noctrineModifier = 0;
        int canticle = 3;

        // The same values as a new record.
        static Data Default() { return Data{}; }

        bool AwakeningAchievementDisabled() const { return !awakening; }
        bool AwakeningRoomAchievementDisabled() const { return awakeningRoom < 2; }
        bool AwakeningTurnAchievementDisabled() const { return awakeningTurn < 1; }
        bool ForgewrightLifeAchievementDisabled() const { return forgewrightLife > 0; }
        bool ExtraVexilAchievementDisabled() const { return extraVexil < 0; }
        bool VexilLifeAchievementDisabled() const { return vexilLife < 0; }
        bool ExtraFightAchievementDisabled() const { return extraFight < 0; }
        bool NarrativeEventAchievementDisabled() const { return !narrativeEvent; }
        bool GlyphEventAchievementDisabled() const { return !glyphEvent; }
        bool NoctrineStartAchievementDisabled() const { return noctrineStart > 300; }
        bool NoctrineModifierAchievementDisabled() const { return noctrineModifier > 0; }
        bool CanticleAchievementDisabled() const { return canticle > 3; }
        // Any of the twelve rules above.
        bool AchievementsDisabled() const;

        bool MeleeWeaponOnlyAchievementUnlockable() const { return availableWeapon == 2; }
        bool AoeWeaponDisabledAchievementUnlockable() const { return !aoeWeapon; }
        bool NoctrineStartAchievementUnlockable() const { return noctrineStart < 1; }
        bool CanticleAchievementUnlockable() const { return canticle < 1; }
    };

    // A new current save state with the options copied into its campaign options, and its hub
    // record seeded with the new-game content (currency and countdown 0; the starting currency
    // comes with the tutorial skip or return). An ironman campaign is written at once; when
    // that write fails the campaign still starts (the error is logged) and its next save
    // point writes it. skipTutorial is left to the caller.
    static void NewGame(const Data& options);
    // Writes the current campaign when it is an ironman one; a failed write is logged and the
    // campaign goes on (its next save point writes it).
    static void SaveIronman();
};

} // namespace Cindral::Boot
