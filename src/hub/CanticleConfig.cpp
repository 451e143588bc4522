#include "hub/CanticleConfig.h"

#include "framework/Utils/ListExtensions.h"
#include "hub/Canticle.h"
#include "platform/serialization/Archive.h"

namespace Cindral::Hub {

CanticleConfig::CanticleConfig() = default;
CanticleConfig::~CanticleConfig() = default;

std::shared_ptr<Canticle> CanticleConfig::GetCanticle(CANTICLE type, CANTICLE_LEVEL level) const
{
    for (const auto& canticle : canticles) {
        if (canticle && canticle->type == type && canticle->level == level) return canticle;
    }
    return nullptr;
}

void CanticleConfig::Serialize(Brasswick::Engine::Archive& archive)
{
    ContentAsset::Serialize(archive);
    archive.Field("canticles", canticles);
    // An entry naming no loaded canticle (reported by the content loader) is left out.
    if (archive.IsReading()) Brasswick::Utils::ListExtensions::RemoveNull(canticles);
}

} // namespace Cindral::Hub
