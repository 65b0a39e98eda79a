/*
 * Holds the product's identity and caches its bus layout. It builds the message domain through
 * MessageDomainBuilder and fills the ui domain with shared message services, toolkit services and
 * ui services.
 */
#include "shell/ProductFactoryBase.h"

#include "shell/MessageDomainBuilder.h"
#include "ui/services/ToolkitServices.h"

#include <array>

ProductFactoryBase::ProductFactoryBase(ProductIdentity productIdentity) : identity(std::move(productIdentity))
{
}

ProductFactoryBase::~ProductFactoryBase() = default;

std::unique_ptr<ProductFactoryBase::BusesProperties> ProductFactoryBase::createBuses() const
{
    return std::make_unique<BusesProperties>(
        BusesProperties()
            .withInput("Input", juce::AudioChannelSet::stereo(), true)
            .withOutput("Output", juce::AudioChannelSet::stereo(), true));
}

ProductFactoryBase::BusesProperties const& ProductFactoryBase::getBuses()
{
    // Made on first use and kept, so every later call returns the same object.
    if (buses == nullptr)
        buses = createBuses();
    return *buses;
}

void ProductFactoryBase::initMessageDomain()
{
    MessageDomainBuilder(*this).build();
}

void ProductFactoryBase::initUiDomain()
{
    static std::array<char const*, 6> const sharedNames{
        "PluginStateBase",         "DirectEventFactory",           "EventFactory",
        "AbstractEventDispatcher", "StateModelTreeTargetProvider", "Notifications"};
    // Passing false looks up without creating, so a name missing from the message domain is
    // skipped rather than given an empty entry.
    for (auto const* name : sharedNames)
        if (auto const* entry = findOrCreateEntry(ServiceDomain::message, name, false);
            entry != nullptr && entry->service != nullptr)
            registerExternalService(ServiceDomain::ui, name, entry->service);
    registerToolkitServices(*this);
    createUiServices();
}

void ProductFactoryBase::closeUiDomain()
{
    clearDomain(ServiceDomain::ui);
}
