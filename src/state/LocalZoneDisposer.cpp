/*
 * A singleton disposer: shared objects drop their reference at once, and deletables are deleted at
 * once.
 */
#include "state/LocalZoneDisposer.h"

LocalZoneDisposer& LocalZoneDisposer::get()
{
    static LocalZoneDisposer instance;
    return instance;
}

void LocalZoneDisposer::dispose(std::shared_ptr<void> object)
{
    object.reset();
}

void LocalZoneDisposer::dispose(Deletable* object)
{
    delete object;
}
