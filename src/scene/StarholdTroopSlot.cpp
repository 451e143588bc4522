#include "scene/StarholdTroopSlot.h"

#include "hub/EntityData.h"

namespace Cindral::Scene {

void StarholdTroopSlot::Refresh() {}

bool StarholdTroopSlot::IsUnlocked() const { return false; }

std::shared_ptr<Hub::EntityData> StarholdTroopSlot::GetData() const { return nullptr; }

} // namespace Cindral::Scene
