/*
 * A single instance reports the local zone and hands out the disposer that releases objects
 * immediately.
 */
#include "state/LocalZoneContext.h"

#include "state/LocalZoneDisposer.h"

LocalZoneContext& LocalZoneContext::get()
{
    static LocalZoneContext instance;
    return instance;
}

int LocalZoneContext::getZone() const
{
    return local;
}

Disposer& LocalZoneContext::getDisposer() const
{
    return LocalZoneDisposer::get();
}
