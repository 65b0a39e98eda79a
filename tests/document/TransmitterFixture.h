/*
 * Builds a document transmitter the way an instance would find it. The services include an event
 * factory, an environment factory, and a message-side target. The target applies updates from a
 * root update factory to the live document `live`. `requestOf` and `save` wrap one load or one
 * save. `loaded` gives the PluginState in a load result. Members are built in declaration order,
 * and several take references to earlier ones.
 */
#pragma once

#include "audio/TovrelStateTransmitter.h"
#include "document/DocumentConverter.h"
#include "document/DocumentConverterWrapper.h"
#include "document/DocumentServices.h"
#include "document/InitialisedTexts.h"
#include "document/PluginState.h"
#include "document/PluginStateFactory.h"
#include "document/TransmitTarget.h"
#include "shell/EventFactory.h"
#include "shell/ImmediateTaskQueue.h"
#include "shell/RecordingResponder.h"
#include "state/ModuleStateModelEnvironment.h"
#include "state/ModuleStateModelEnvironmentFactory.h"
#include "state/StateModelUpdateFactory.h"
#include "state/StateModelUpdateFactoryContext.h"

#include <gtest/gtest.h>

// The product factory's part the document service uses, making the product's documents.
class TestPluginStateFactory : public PluginStateFactory
{
public:
    explicit TestPluginStateFactory(ServiceProvider& registry) : services(registry) {}

    std::unique_ptr<PluginStateBase> createState() override
    {
        // Every made document is bound to the registry given at construction.
        return std::make_unique<PluginState>(services);
    }
    // Listed out of order. The transmitter tests expect the supported versions back in ascending
    // order, with "4" as current.
    VersionList getVersionList() const override { return {{"3", ""}, {"1", ""}, {"4", ""}, {"2", ""}}; }
    TypeDescriptor const& getStateDescriptor() const override
    {
        return PluginState::getStaticTypeDescriptor();
    }
    AbstractDocumentConverterWrapper const& getDocumentConverter() const override
    {
        return DocumentConverterWrapper<DocumentConverter>::getShared();
    }

private:
    ServiceProvider& services;
};

// A document service among the services it finds at an instance: the event factory and environment
// factory of domain 0, and a message-side live document whose root updates apply at once.
class TransmitterFixture : public ::testing::Test
{
protected:
    TransmitterFixture()
    {
        // Runs first, before any service or document code uses the texts.
        initialisedTexts();
        auto& registry = services.get();
        auto eventFactory = std::make_unique<EventFactory>(dispatcher);
        // The queue is given the factory before ownership moves into the registry. Moving the
        // `unique_ptr` keeps the object's address, so the queue's reference stays valid.
        eventQueue.addSource(*eventFactory);
        registry.addService(ServiceDomain::shared, std::move(eventFactory));
        registry.addService(ServiceDomain::shared,
                            std::make_unique<ModuleStateModelEnvironmentFactory>(nullptr));
        environment.applyTo(live);
        // The queue takes ownership of the factory allocated in the member list, so nothing else
        // deletes it.
        updateQueue.addOwnedSource(std::unique_ptr<StateModelUpdateFactory>(updateFactory));
        // `target` is declared after `updateQueue`, so it is destroyed first, while the factory it
        // refers to still exists.
        registry.registerExternalService(ServiceDomain::message, TransmitTarget::interfaceName(), &target);
    }

    PluginStateLoader::Request requestOf(juce::MemoryBlock const& bytes,
                                         LoadingRequester requester = LoadingRequester::PresetManager)
    {
        PluginStateLoader::Request request;
        // The request points into `bytes` without copying, so the block must outlive the load
        // call.
        request.data = bytes.getData();
        request.size = static_cast<int>(bytes.getSize());
        request.requester = requester;
        return request;
    }

    juce::MemoryBlock save(PluginStateTransmitter::Format format, juce::String const& programName = {},
                           std::optional<juce::String> tag = std::nullopt, juce::int64 timestamp = 0)
    {
        juce::MemoryBlock block;
        // The fields are, in order: the output block, the program name, the tag, an empty field, a
        // fresh default state from the factory, and the timestamp (0 writes none).
        PluginStateTransmitter::SaveRequest request{block, programName,           tag,
                                                    {},    factory.createState(), timestamp};
        // The previous format is restored after the write, so later saves in the same test use it
        // again.
        auto const previous = transmitter.getFormat();
        transmitter.setFormat(format);
        transmitter.writeStateDocument(request);
        transmitter.setFormat(previous);
        return block;
    }

    PluginState& loaded(PluginStateLoader::Result const& result)
    {
        // Throws `std::bad_cast` if the load produced no PluginState.
        return dynamic_cast<PluginState&>(*result.state);
    }

    EventDispatcher dispatcher;
    juce::StringArray events;
    RecordingResponder responder{dispatcher, events, "e", {1, 2}};
    // Declared before every member that takes `services.get()`.
    DocumentServices services;
    ImmediateTaskQueue eventQueue{2};
    TestPluginStateFactory factory{services.get()};
    PluginState live{services.get()};
    ModuleStateModelEnvironment environment{"ui"};
    // Needs `live` and `environment`, so it must come after both.
    StateModelUpdateFactoryContext context{live, environment.getTargetProvider(), nullptr};
    StateModelUpdateFactory* updateFactory = new StateModelUpdateFactory(context, 12);
    ImmediateTaskQueue updateQueue{2};
    TransmitTarget target{*updateFactory, live, nullptr};
    // Declared last because it needs `services` and `factory`, and the target it finds in the
    // registry must already exist.
    TovrelStateTransmitter transmitter{services.get(), factory, {}};
};
