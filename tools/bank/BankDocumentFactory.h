#pragma once

#include "document/PluginStateFactory.h"

class ServiceProvider;

// What the document service needs of the product factory to write the default bank's document.
class BankDocumentFactory final : public PluginStateFactory
{
public:
    explicit BankDocumentFactory(ServiceProvider& registry) : services(registry) {}

    std::unique_ptr<PluginStateBase> createState() override;
    VersionList getVersionList() const override;
    TypeDescriptor const& getStateDescriptor() const override;
    AbstractDocumentConverterWrapper const& getDocumentConverter() const override;

private:
    ServiceProvider& services;
};
