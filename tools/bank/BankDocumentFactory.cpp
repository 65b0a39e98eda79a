/*
 * Answers the document service for the bank tool: it makes new PluginState objects on the stored
 * services, lists the known versions, and hands over the state's type descriptor and the shared
 * converter.
 */
#include "BankDocumentFactory.h"

#include "document/DocumentConverter.h"
#include "document/DocumentConverterWrapper.h"
#include "document/PluginState.h"

std::unique_ptr<PluginStateBase> BankDocumentFactory::createState()
{
    return std::make_unique<PluginState>(services);
}

PluginStateFactory::VersionList BankDocumentFactory::getVersionList() const
{
    // Versions "1" to "3" come before the current one.
    return {{"1", {}}, {"2", {}}, {"3", {}}, {PluginState::currentVersion, {}}};
}

TypeDescriptor const& BankDocumentFactory::getStateDescriptor() const
{
    return PluginState::getStaticTypeDescriptor();
}

AbstractDocumentConverterWrapper const& BankDocumentFactory::getDocumentConverter() const
{
    return DocumentConverterWrapper<DocumentConverter>::getShared();
}
