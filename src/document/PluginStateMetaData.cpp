/*
 * Lists the metadata members. Each member after productVersion is followed by markTransient, so
 * only the version, productName and productVersion reach a stored document. The requester, dirty
 * flag, disposer, program name, program tag and editor state live only in a running document.
 */
#include "document/PluginStateMetaData.h"

void PluginStateMetaData::buildClassDescriptor(StateClassBuilder<PluginStateMetaData>& builder)
{
    builder.addMember(versionKey, &PluginStateMetaData::version)
        .addMember(productNameKey, &PluginStateMetaData::productName)
        .addMember(productVersionKey, &PluginStateMetaData::productVersion)
        .addMember("requester", &PluginStateMetaData::requester)
        .markTransient()
        .addMember("pluginStateDirty", &PluginStateMetaData::pluginStateDirty)
        .markTransient()
        .addMember("disposer", &PluginStateMetaData::disposer)
        .markTransient()
        .addMember("programName", &PluginStateMetaData::programName)
        .markTransient()
        .addMember("programTag", &PluginStateMetaData::programTag)
        .markTransient()
        .addMember("editorOpen", &PluginStateMetaData::editorOpen)
        .markTransient();
}
