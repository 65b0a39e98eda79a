#include "document/PluginStateMetaData.h"

void PluginStateMetaData::buildClassDescriptor(StateClassBuilder<PluginStateMetaData>& builder)
{
    builder.member(versionKey, &PluginStateMetaData::version)
        .member(productNameKey, &PluginStateMetaData::productName)
        .member(productVersionKey, &PluginStateMetaData::productVersion)
        .member("requester", &PluginStateMetaData::requester)
        .markTransient()
        .member("pluginStateDirty", &PluginStateMetaData::pluginStateDirty)
        .markTransient()
        .member("disposer", &PluginStateMetaData::disposer)
        .markTransient()
        .member("programName", &PluginStateMetaData::programName)
        .markTransient()
        .member("programTag", &PluginStateMetaData::programTag)
        .markTransient()
        .member("editorOpen", &PluginStateMetaData::editorOpen)
        .markTransient();
}
