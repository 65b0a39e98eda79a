#pragma once

#include "document/PluginStateFactory.h"
#include "editor/UiDomainOwner.h"
#include "shell/ProductIdentity.h"
#include "shell/Service.h"
#include "shell/ServiceProvider.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>

class AudioProcessorBase;

// JUCE keeps its bus layout type to processors.
struct BusesPropertiesAccess : juce::AudioProcessor
{
    using juce::AudioProcessor::BusesProperties;
};

// The product's answers to the framework: its identity, its document, its buses and the services it
// adds to each registry domain. Owns the instance's registry: releasing the factory tears down what
// is left of it.
class ProductFactoryBase : public Service,
                           public ServiceProvider,
                           public PluginStateFactory,
                           public UiDomainOwner
{
public:
    TOVREL_SERVICE_INTERFACE(ProductFactoryBase)

    using BusesProperties = BusesPropertiesAccess::BusesProperties;

    explicit ProductFactoryBase(ProductIdentity productIdentity);
    ~ProductFactoryBase() override;

    virtual juce::String getStateVersion() const = 0;
    // MD5 of the document type's structural signature, 32 lowercase hexadecimal digits.
    virtual juce::String getSchemaHash() const = 0;
    // A new bus layout, owned by the caller.
    virtual std::unique_ptr<BusesProperties> createBuses() const;
    ProductIdentity const& getIdentity() const override { return identity; }
    PluginStateFactory& getStateFactory() override { return *this; }
    // The bus layout, made once on first use.
    BusesProperties const& getBuses();

    // The product's services, each at the end of its domain.
    virtual void createSharedServices() = 0;
    virtual void createAudioServices() = 0;
    virtual void createMessageServices() = 0;
    // The product's services of the UI domain, registered after the toolkit's.
    virtual void createUiServices() {}
    // Called first when the processor goes away.
    virtual void processorDestroying() {}

    // Builds the message domain and wires it to the audio domain.
    void initMessageDomain();
    // Fills the UI domain when the editor opens: the message-side services it shares, the toolkit's
    // services with the dialog service, then the product's.
    void initUiDomain();
    // The UI domain without the dialog service and the product's services, for the toolkit's own tests
    // and gallery, which register a style sheet of their own.
    void initToolkitUiDomain();
    // Tears the UI domain down when the editor closes, from its last service to its first.
    void closeUiDomain() override;
    // The editor the host asked for, owned by the caller: the UI domain filled, then the product's editor
    // built. A product without editor leaves the UI domain empty and gives null. Message thread.
    std::unique_ptr<juce::AudioProcessorEditor> createEditor(AudioProcessorBase& processor);

protected:
    // The product's editor, built once the UI domain is filled.
    virtual std::unique_ptr<juce::AudioProcessorEditor> buildEditor(AudioProcessorBase&) { return nullptr; }

private:
    void shareMessageServicesWithUi();

    ProductIdentity const identity;
    std::unique_ptr<BusesProperties> buses;
};
