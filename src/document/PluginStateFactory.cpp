/*
 * By default the whole document is encoded and decoded; an overriding factory may return another
 * model.
 */
#include "document/PluginStateFactory.h"

#include "document/PluginStateBase.h"

StateModel& PluginStateFactory::getDecodeTarget(PluginStateBase& document) const
{
    return document;
}
