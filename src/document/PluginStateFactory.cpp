#include "document/PluginStateFactory.h"

#include "document/PluginStateBase.h"

StateModel& PluginStateFactory::getDocumentModel(PluginStateBase& document) const
{
    return document;
}
