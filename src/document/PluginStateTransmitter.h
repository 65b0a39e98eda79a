#pragma once

#include "document/BinaryLoader.h"
#include "document/LegacyBankStateLoader.h"
#include "document/NullLoader.h"
#include "document/PluginStateLoader.h"
#include "document/PluginStateLoaderChain.h"
#include "document/PluginStateLoaderContext.h"
#include "document/StateDocumentFormat.h"
#include "document/XmlLoader.h"
#include "document/ZipFileLoader.h"
#include "document/ZipLoader.h"
#include "shell/Service.h"
#include "shell/ServiceProviderCarrier.h"

#include <atomic>
#include <optional>

class EventFactory;
class ModuleStateModelEnvironmentFactory;
class PluginStateFactory;
class TransmitTarget;
class ValueTreeTranscoderSettings;

// The document service: writes the live document as a state document in one of four formats, loads
// documents through its chain of loaders, reports how a load went, and hands a loaded document to both
// state trees as one whole-tree update. Saves and loads run on the caller's thread and take no lock.
class PluginStateTransmitter : public ServiceProviderCarrier, public Service, private PluginStateLoaderContext
{
public:
    TOVREL_SERVICE_INTERFACE(PluginStateTransmitter)

    using Format = StateDocumentFormat;

    struct SaveRequest
    {
        // Receives the document after what it already holds.
        juce::MemoryBlock& target;
        // Empty keeps the snapshot's name.
        juce::String programName;
        // Absent takes the snapshot's tag.
        std::optional<juce::String> programTag;
        // For the encoder; empty means a fresh registry.
        std::shared_ptr<ServiceProvider> services;
        // A fresh default document from the product factory, filled from the live one.
        std::shared_ptr<PluginStateBase> snapshot;
        // Milliseconds since 1970; 0 writes none.
        juce::int64 timestamp = 0;
    };

    static constexpr char const* versionNotFound = "Document version not found.";
    static constexpr char const* valueTreeInvalid = "ValueTree invalid.";

    // defaultDocument: the load of the embedded default bank's document.
    PluginStateTransmitter(ServiceProvider& services, PluginStateFactory& productFactory,
                           PluginStateLoader::Request defaultDocument);
    ~PluginStateTransmitter() override;

    // Fills the request's snapshot from the live document, then writes it. Message thread.
    void writeStateDocument(SaveRequest& request);
    // Writes the request's snapshot as it stands. Any thread.
    void writeSnapshot(SaveRequest& request);
    Format getFormat() const { return format; }
    void setFormat(Format newFormat) { format = newFormat; }

    // Runs the chain and names the outcome; a successful document gets its own environment.
    PluginStateLoader::Result loadStateDocument(PluginStateLoader::Request const& request);
    // Hands a successful document to both trees (after the hooks, with its dirty flag cleared), then
    // reports the outcome whatever it was.
    void completeLoad(PluginStateLoader::Result& result);
    // The load at construction: the initial request when it has data, else the default document.
    PluginStateLoader::Result loadInitialDocument();
    void reportLoadResult(PluginStateLoader::Result const& result);

    static juce::String const& getLoadingRequesterName(LoadingRequester requester);

    PluginStateLoader::Result dispatchToMatchingLoader(PluginStateLoader::Request const& request) override;
    PluginStateLoader::Result readStateDocument(juce::ValueTree const& document,
                                                PluginStateLoader::Request const& request) override;
    PluginStateLoader::Result createDefaultState(PluginStateLoader::Request const& request) override;
    TypeDescriptor const& getStateDescriptor() const override;

    juce::StringArray const& getSupportedVersions() const { return supportedVersions; }
    juce::String const& getCurrentVersion() const { return currentVersion; }
    PluginStateLoaderChain const& getLoaderChain() const { return loaders; }
    LegacyBankStateLoader const& getLegacyLoader() const { return legacyLoader; }
    TransmitTarget* getTransmitTarget() const { return transmitTarget; }

protected:
    virtual void prepareTransmit(TransmitTarget& target, PluginStateLoader::Result& result);
    virtual void copyCurrentState(PluginStateBase& liveDocument, SaveRequest& request);
    virtual void afterLoad(TransmitTarget& target, PluginStateLoader::Result& result);
    virtual void transmit(TransmitTarget& target, PluginStateLoader::Result& result);
    virtual void loadFinished(PluginStateLoader::Result& result);
    virtual void addLoadServices(ServiceProvider& services, PluginStateLoader::Request const& request,
                                 PluginStateBase& document);
    virtual void addSaveServices(ServiceProvider& services, PluginStateBase& snapshot);

    PluginStateFactory& factory;

private:
    ModuleStateModelEnvironmentFactory* environmentFactory = nullptr;
    EventFactory* eventFactory = nullptr;
    TransmitTarget* transmitTarget = nullptr;
    PluginStateLoader::Request defaultRequest;
    PluginStateLoader::Request initialRequest;
    // Saves may run on a host's thread while the message thread writes a preset in another format.
    std::atomic<Format> format{Format::Zip};
    LegacyBankStateLoader legacyLoader;
    BinaryLoader binaryLoader{*this};
    NullLoader nullLoader{*this};
    XmlLoader xmlLoader{*this};
    ZipFileLoader zipFileLoader{*this};
    ZipLoader zipLoader{*this};
    PluginStateLoaderChain loaders;
    juce::StringArray supportedVersions;
    juce::String currentVersion;

    std::unique_ptr<ValueTreeTranscoderSettings> makeLoadSettings(PluginStateLoader::Request const& request,
                                                                  PluginStateBase& document);
    void stampMetaData(SaveRequest& request) const;
    void decode(juce::ValueTree const& document, ValueTreeTranscoderSettings& settings,
                PluginStateLoader::Result& result);
    bool isSupported(juce::ValueTree const& document, juce::String const& version) const;
    static juce::String readMetaDataField(juce::ValueTree const& document, juce::String const& key);
    static void addRootProperties(juce::ValueTree& document, SaveRequest const& request,
                                  PluginStateBase const& snapshot);
};
