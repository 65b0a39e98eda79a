/*
 * Keeps the registry through ServiceProviderCarrier; the registry must outlive the document.
 */
#include "document/PluginStateBase.h"

PluginStateBase::PluginStateBase(ServiceProvider& services) : ServiceProviderCarrier(&services) {}
