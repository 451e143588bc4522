/*
 * Both lists hold shared pointers, and two entries count as one canticle when they point at the
 * same object. Serialize runs in both directions: a write stores the lists as they stand, while a
 * read is followed by a pass that rebuilds the owned list and strips nulls from the pre-selection.
 */
#include "saves/SaveDataStarholdCanticles.h"

#include "framework/Utils/ListExtensions.h"
#include "hub/Canticle.h"
#include "platform/core/Log.h"
#include "platform/serialization/Archive.h"

#include <algorithm>
#include <string>

namespace Cindral::Saves {

SaveDataStarholdCanticles::SaveDataStarholdCanticles() = default;
SaveDataStarholdCanticles::~SaveDataStarholdCanticles() = default;

std::shared_ptr<SaveDataStarholdCanticles> SaveDataStarholdCanticles::GetDefault()
{
    return MakeDefault<SaveDataStarholdCanticles>();
}

bool SaveDataStarholdCanticles::IsCanticleUnlocked(const std::shared_ptr<Hub::Canticle>& canticle) const
{
    // The null test comes first so that an empty pointer is never reported as owned.
    return canticle && std::find(owneds.begin(), owneds.end(), canticle) != owneds.end();
}

void SaveDataStarholdCanticles::SetDefaultValues()
{
    owneds.clear();
    preSelected.clear();
}

void SaveDataStarholdCanticles::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("owneds", owneds);
    archive.Field("preSelected", preSelected);
    if (!archive.IsReading()) return;
    std::vector<std::shared_ptr<Hub::Canticle>> kept;
    for (auto& canticle : owneds) {
        if (!canticle) continue;  // the side-file reader has reported it
        // The first occurrence wins, so A, B, A loads as A, B.
        if (std::find(kept.begin(), kept.end(), canticle) != kept.end()) {
            std::string message = "Owned canticle '";
            message += canticle->name;
            message += "' appears twice; the repeat is dropped";
            Brasswick::Engine::Log::Warning(message);
            continue;
        }
        // Moving empties the entry left in owneds, which is replaced as a whole below.
        kept.push_back(std::move(canticle));
    }
    owneds = std::move(kept);
    // The deployment window shows the pre-selection as it is: a canticle that no longer exists
    // has no place in it.
    Brasswick::Utils::ListExtensions::RemoveNull(preSelected);
}

} // namespace Cindral::Saves
