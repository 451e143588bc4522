#include "entities/CognitionGauge.h"

#include "platform/core/Log.h"
#include "saves/GameplayConfig.h"
#include "saves/SaveDataStarholdTech.h"

#include <string>

namespace Cindral::Dungeon::Entities {

namespace {

// Set while the fallback is in use and was reported, so a mission outside a campaign warns once.
bool fallbackReported = false;

} // namespace

int CognitionGauge::GetSize()
{
    if (const Saves::SaveDataStarholdTech* tech = Saves::SaveDataStarholdTech::Current()) {
        fallbackReported = false;
        return tech->GetCognitionGaugeSize();
    }
    const Boot::GameplayConfig* config = Boot::GameplayConfig::Get();
    const int size = config ? config->baseCognitionGaugeSize : 0;
    if (!fallbackReported) {
        fallbackReported = true;
        const std::string why = config ? std::string() : std::string(" (no gameplay configuration)");
        Brasswick::Engine::Log::Warning("Cognition gauge: no campaign technology record; the gauge takes the base size " +
                                        std::to_string(size) + why);
    }
    return size;
}

} // namespace Cindral::Dungeon::Entities
