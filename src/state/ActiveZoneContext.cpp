/*
 * Holds a tree's zone number and a reference to its disposer.
 */
#include "state/ActiveZoneContext.h"

ActiveZoneContext::ActiveZoneContext(std::uint8_t zoneOfTree, Disposer& treeDisposer)
    : zone(zoneOfTree), disposer(treeDisposer)
{
}
