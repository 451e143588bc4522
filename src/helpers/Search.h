/*
 * Keeps the containers as static members that the whole program shares, with no instance and no
 * locking at this level. Clean and Clear pass over the same containers in declaration order but
 * differ in effect: the first drops only destroyed objects, the second leaves nothing registered.
 * Helpers::Search is a separate template that queries the entries of one container, while this
 * class is where the containers themselves live.
 */
#pragma once

#include "helpers/SearchAreaSpawnEnemyContainer.h"
#include "helpers/SearchFlyingPlatformContainer.h"
#include "helpers/SearchIAreaSpawnContainer.h"
#include "helpers/SearchIAreaTriggerContainer.h"
#include "helpers/SearchINodeAwakableContainer.h"
#include "helpers/SearchINodeBuffableContainer.h"
#include "helpers/SearchINodeContainerContainer.h"
#include "helpers/SearchINodeControllableContainer.h"
#include "helpers/SearchINodeDestroyableContainer.h"
#include "helpers/SearchINodeInteractiveContainer.h"
#include "helpers/SearchINodeLumivellableContainer.h"
#include "helpers/SearchINodeSaveableContainer.h"
#include "helpers/SearchINodeSkillableContainer.h"
#include "helpers/SearchINodeTacticalPointCollectableContainer.h"
#include "helpers/SearchIPlatformContainer.h"
#include "helpers/SearchIRoomItemContainer.h"
#include "helpers/SearchNodeBarrierContainer.h"
#include "helpers/SearchNodeBarrierWallContainer.h"
#include "helpers/SearchNodeContainer.h"
#include "helpers/SearchNodeMitesContainer.h"
#include "helpers/SearchNodeMitesTrapContainer.h"
#include "helpers/SearchNodeOrbdroneContainer.h"
#include "helpers/SearchNodeThroneContainer.h"
#include "helpers/SearchNodeVexilPropsContainer.h"
#include "helpers/SearchQuickMetalContainer.h"

namespace Cindral::Config {

// The static registry of live mission entities: one container per capability or kind, filled
// and emptied by the entities themselves. It owns nothing; see SearchContainer.
class Search {
public:
    // Being inline, these members have a single definition however many sources include the
    // header. A container added here also needs a line in both Clean and Clear, since nothing
    // enumerates the members.
    static inline SearchNodeContainer Nodes;
    static inline SearchNodeMitesContainer NodeMites;
    static inline SearchNodeMitesTrapContainer NodeMitesTrap;
    static inline SearchNodeBarrierContainer NodeBarriers;
    static inline SearchNodeBarrierWallContainer NodeBarrierWalls;
    static inline SearchNodeOrbdroneContainer NodeOrbdrone;
    static inline SearchINodeControllableContainer INodeControllables;
    static inline SearchINodeLumivellableContainer INodeLumivellables;
    static inline SearchINodeBuffableContainer INodeBuffables;
    static inline SearchINodeSkillableContainer INodeSkillables;
    static inline SearchINodeDestroyableContainer INodeDestroyables;
    // Capabilities overlap: a unit can hold tactical points as well, so one entity can be listed
    // here and among the controllables. Counts taken from different containers must not simply be
    // added up.
    static inline SearchINodeTacticalPointCollectableContainer INodeTacticalPointCollectables;
    static inline SearchINodeInteractiveContainer INodeInteractives;
    static inline SearchINodeAwakableContainer INodeAwakables;
    static inline SearchIRoomItemContainer IRoomItems;
    static inline SearchFlyingPlatformContainer FlyingPlatforms;
    static inline SearchIPlatformContainer IPlatforms;
    static inline SearchQuickMetalContainer QuickMetals;
    // The entries here are of the kind INodeContainer; the general container of nodes is Nodes.
    static inline SearchINodeContainerContainer INodeContainers;
    static inline SearchIAreaTriggerContainer IAreaTriggers;
    static inline SearchIAreaSpawnContainer IAreaSpawns;
    static inline SearchAreaSpawnEnemyContainer AreaSpawnEnemies;
    static inline SearchINodeSaveableContainer INodeSaveables;
    static inline SearchNodeThroneContainer NodeThrones;
    static inline SearchNodeVexilPropsContainer NodeVexilProps;

    // Drops destroyed scene objects from every container; live entries stay.
    static void Clean()
    {
        // Each container is cleaned on its own, so a destroyed object listed in several of them is
        // gone only after all these calls. A container left out would go on listing it.
        Nodes.Clean();
        NodeMites.Clean();
        NodeMitesTrap.Clean();
        NodeBarriers.Clean();
        NodeBarrierWalls.Clean();
        NodeOrbdrone.Clean();
        INodeControllables.Clean();
        INodeLumivellables.Clean();
        INodeBuffables.Clean();
        INodeSkillables.Clean();
        INodeDestroyables.Clean();
        INodeTacticalPointCollectables.Clean();
        INodeInteractives.Clean();
        INodeAwakables.Clean();
        IRoomItems.Clean();
        FlyingPlatforms.Clean();
        IPlatforms.Clean();
        QuickMetals.Clean();
        INodeContainers.Clean();
        IAreaTriggers.Clean();
        IAreaSpawns.Clean();
        AreaSpawnEnemies.Clean();
        INodeSaveables.Clean();
        NodeThrones.Clean();
        NodeVexilProps.Clean();
    }
    // Empties every container.
    static void Clear()
    {
        // Clearing only forgets the entries; the entities are not destroyed, as the registry does
        // not own them. Those still alive are no longer found through it until they are registered
        // again, so use Clean where live entries must stay.
        Nodes.Clear();
        NodeMites.Clear();
        NodeMitesTrap.Clear();
        NodeBarriers.Clear();
        NodeBarrierWalls.Clear();
        NodeOrbdrone.Clear();
        INodeControllables.Clear();
        INodeLumivellables.Clear();
        INodeBuffables.Clear();
        INodeSkillables.Clear();
        INodeDestroyables.Clear();
        INodeTacticalPointCollectables.Clear();
        INodeInteractives.Clear();
        INodeAwakables.Clear();
        IRoomItems.Clear();
        FlyingPlatforms.Clear();
        IPlatforms.Clear();
        QuickMetals.Clear();
        INodeContainers.Clear();
        IAreaTriggers.Clear();
        IAreaSpawns.Clear();
        AreaSpawnEnemies.Clear();
        INodeSaveables.Clear();
        NodeThrones.Clear();
        NodeVexilProps.Clear();
    }
};

} // namespace Cindral::Config
