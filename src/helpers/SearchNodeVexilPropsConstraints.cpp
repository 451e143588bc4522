/*
 * Reads the scanned flag from a prop's record, with one test defined as the negation of the other.
 */
#include "helpers/SearchNodeVexilPropsConstraints.h"

#include "entities/NodeVexilProps.h"
#include "entities/NodeVexilPropsData.h"

namespace Cindral::Config {

bool SearchNodeVexilPropsConstraints::IsScanned(Dungeon::Entities::NodeVexilProps* prop)
{
    const auto record = prop ? prop->GetNodeVexilPropsData() : nullptr;
    return record && record->isScanned;
}

// Hence true for a null prop.
bool SearchNodeVexilPropsConstraints::NotScanned(Dungeon::Entities::NodeVexilProps* prop) { return !IsScanned(prop); }

} // namespace Cindral::Config
