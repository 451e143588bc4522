#pragma once

#include "platform/content/ContentAsset.h"
#include "platform/util/Color.h"

#include <cstdint>

namespace Cindral::Boot {

// The campaign's tuning values: code constants (difficulty offsets, countdown limits), the
// team-colour presets, and the fields of one configuration asset (the `gameplayConfig` of the
// game's content registry), with the formulas that turn them and the current campaign into
// rewards, costs and modifiers. Every product with 0.01, 0.5, 0.8 and every / 100 is done in
// 32-bit float, as the rewards were tuned that way.
class GameplayConfig : public Brasswick::Engine::ContentAsset {
public:
    enum class DIFFICULTY : std::int32_t { CASUAL = 0, NORMAL = 1, HARD = 2, IMPOSSIBLE = 3 };

    static constexpr int NEW_GAME_OVERALL_AWAKENING_VEXIL = 0;
    static constexpr int MIN_OVERALL_AWAKENING_VEXIL = 0;
    static constexpr int MAX_OVERALL_AWAKENING_VEXIL = 100;
    static constexpr int casualStartNoctrine = 200;
    static constexpr int normalStartNoctrine = 0;
    static constexpr int hardStartNoctrine = 0;
    static constexpr int impossibleStartNoctrine = 0;
    static constexpr int casualVexilLife = -25;
    static constexpr int normalVexilLife = 0;
    static constexpr int hardVexilLife = 25;
    static constexpr int impossibleVexilLife = 50;
    static constexpr int casualExtraVexil = -25;
    static constexpr int normalExtraVexil = 0;
    static constexpr int hardExtraVexil = 25;
    static constexpr int impossibleExtraVexil = 50;
    static constexpr int casualExtraFight = 0;
    static constexpr int normalExtraFight = 0;
    static constexpr int hardExtraFight = 1;
    static constexpr int impossibleExtraFight = 1;

    // Team-colour presets; the first is the default team colour and the shaders' start value.
    static inline const Brasswick::Engine::Color riraPrimaryColor{203.0f / 255.0f, 39.0f / 255.0f, 39.0f / 255.0f, 1.0f};
    static inline const float riraPrimaryIntensity = 0.0f;
    static inline const Brasswick::Engine::Color riraSecondaryColor{210.0f / 255.0f, 182.0f / 255.0f,
                                                                    178.0f / 255.0f, 1.0f};
    static inline const Brasswick::Engine::Color vorhelmPrimaryColor{1.0f, 1.0f, 1.0f, 1.0f};
    static inline const float vorhelmPrimaryIntensity = 0.0f;
    static inline const Brasswick::Engine::Color vorhelmSecondaryColor{203.0f / 255.0f, 39.0f / 255.0f,
                                                                       39.0f / 255.0f, 1.0f};
    static inline const Brasswick::Engine::Color brenlowPrimaryColor{1.0f, 79.0f / 255.0f, 0.0f, 1.0f};
    static inline const float brenlowPrimaryIntensity = 0.524f;
    static inline const Brasswick::Engine::Color brenlowSecondaryColor{203.0f / 255.0f, 39.0f / 255.0f,
                                                                       39.0f / 255.0f, 1.0f};

    // Publishes the first preset as the shaders' global team colour ("CindralPrimaryColor",
    // "CindralPrimaryIntensity", "CindralSecondaryColor").
    static void PublishShaderColors();

    // Asset fields, with the values a new asset gets.
    float overallAwakeningVexilIntervalMissionDifficulty = 10.0f;
    int nbGlyphClickToReveal = 1;
    int baseCognitionGaugeSize = 4;
    int maxAugmentCapacity = 33;
    int baseMissionDeploymentCapacity = 6;
    float rewardRandomInterval = 0.1f;
    float rewardRandomIntervalNoctrine = 0.09f;
    int fieldOfViewMinimumPoints = 3;
    int rewardMissionNoctrineMin = 50;
    int rewardMissionNoctrineMax = 200;
    int rewardEventNoctrineMin = 10;
    int rewardEventNoctrineMax = 50;
    int rewardEventCognitionAddMin = 1;
    int rewardEventCognitionAddMax = 3;
    int rewardEventCognitionSubtractMin = 1;
    int rewardEventCognitionSubtractMax = 3;
    int rewardEventDamageMin = 2;
    int rewardEventDamageMax = 5;
    int rewardEventDamageGroupMin = 1;
    int rewardEventDamageGroupMax = 3;
    int rewardEventHealMin = 2;
    int rewardEventHealMax = 5;
    int rewardEventHealGroupMin = 1;
    int rewardEventHealGroupMax = 3;
    int rewardEventAwakeningIncreaseMin = 3;
    int rewardEventAwakeningIncreaseMax = 6;
    int rewardEventAwakeningDecreaseMin = 3;
    int rewardEventAwakeningDecreaseMax = 5;
    int rewardVexilPropsDestroyAwakeLevelReduce = 2;

    std::string_view TypeName() const override { return "GameplayConfig"; }
    void Serialize(Brasswick::Engine::Archive& archive) override;

    // The asset of the loaded content registry (CindralLibrary's `gameplayConfig`), or null.
    static GameplayConfig* Get();

    static int GetNoctrineStart();
    // Finds of a glyph before the event screen tells reward from trap (1 without the asset).
    static int GetNbGlyphClickToReveal();
    static int GetVexilLifeModifier();
    static int GetExtraVexilModifier();
    static int GetExtraFight();
    static int GetForgewrightLifeNoctrineMalus(int maximumLife, int currentLife);
    static int GetTroopLifeNoctrineBonus(int currentLife, int maximumLife, int baseCost);
    static int GetVexilKilledBonus(int score, int numberKilled);
    static float GetBlueprintQuality();
    static float GetEventRewardQuality();
    static int GetVisitRoomAwakeCost(float roomX, float roomY);
    static int GetAdditionalFights();
    int GetRewardVexilPropsScannedNoctrine(bool applyNoctrineModifier) const;

private:
    int rewardVexilPropsScannedNoctrine = 25;
};

} // namespace Cindral::Boot
