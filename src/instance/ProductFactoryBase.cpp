/*
 * Builds the product's registry on the framework's behalf: a lazily made stereo bus layout, the
 * message domain, and the UI domain that opens with the editor. The UI domain is filled in a fixed
 * order: message-side services shared by pointer, then the toolkit's services, then the product's,
 * so later services can find earlier ones. createEditor pairs that filling with buildEditor and
 * empties the domain again when no editor comes back.
 */
#include "instance/ProductFactoryBase.h"

#include "editor/Dialogs.h"
#include "instance/MessageDomainBuilder.h"
#include "ui/services/ToolkitServices.h"

#include <array>

ProductFactoryBase::ProductFactoryBase(ProductIdentity productIdentity) : identity(std::move(productIdentity))
{
}

ProductFactoryBase::~ProductFactoryBase() = default;

std::unique_ptr<ProductFactoryBase::BusesProperties> ProductFactoryBase::createBuses() const
{
    // Stereo input and output, both enabled by default; a subclass overriding createBuses replaces
    // the whole layout.
    return std::make_unique<BusesProperties>(
        BusesProperties()
            .withInput("Input", juce::AudioChannelSet::stereo(), true)
            .withOutput("Output", juce::AudioChannelSet::stereo(), true));
}

ProductFactoryBase::BusesProperties const& ProductFactoryBase::getBuses()
{
    // The virtual createBuses runs on first use only; later calls return the same layout.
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
    shareMessageServicesWithUi();
    registerToolkitServices(*this, [](ServiceProvider& provider)
                            { provider.addService(ServiceDomain::ui, std::make_unique<Dialogs>(provider)); });
    createUiServices();
}

void ProductFactoryBase::initToolkitUiDomain()
{
    shareMessageServicesWithUi();
    registerToolkitServices(*this);
}

void ProductFactoryBase::shareMessageServicesWithUi()
{
    // Each name is looked up without creating an entry; a name the message domain lacks, or whose
    // entry holds no service, is skipped.
    static std::array<char const*, 6> const sharedNames{
        "PluginStateBase",         "DirectEventFactory",           "EventFactory",
        "AbstractEventDispatcher", "StateModelTreeTargetProvider", "Notifications"};
    for (auto const* name : sharedNames)
        if (auto const* entry = findOrCreateEntry(ServiceDomain::message, name, false);
            entry != nullptr && entry->service != nullptr)
            registerExternalService(ServiceDomain::ui, name, entry->service);
}

void ProductFactoryBase::closeUiDomain()
{
    clearDomain(ServiceDomain::ui);
}

std::unique_ptr<juce::AudioProcessorEditor> ProductFactoryBase::createEditor(AudioProcessorBase& processor)
{
    initUiDomain();
    auto editor = buildEditor(processor);
    // Leaves the UI domain empty, as it was before initUiDomain.
    if (editor == nullptr)
        closeUiDomain();
    return editor;
}
