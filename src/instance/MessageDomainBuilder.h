#pragma once

#include <memory>

class CollectingEventFactory;
class ModuleStateModelEnvironment;
class PluginStateBase;
class ProductFactoryBase;
class StateModelUpdateFactory;
class UserModificationDispatcher;

// Fills the message registry domain: the message-side document with its environment, update context
// and factories, the queues "ui" and "iui" and the instance-wide events it shares; wires it to the audio
// side, makes it equal to the audio-side document, adds the product's services and, last, its teardown.
class MessageDomainBuilder
{
public:
    explicit MessageDomainBuilder(ProductFactoryBase& productFactory);
    ~MessageDomainBuilder();

    void build();

private:
    void registerUpdateTransport();
    std::shared_ptr<UserModificationDispatcher> createUserDispatcher();
    void registerEvents();
    void registerEnvironment();
    void registerQueues();
    void linkWithTheAudioSide();
    void takeTheAudioSideDocument();
    void registerTeardown();

    ProductFactoryBase& factory;
    int const parameterCount;
    std::unique_ptr<PluginStateBase> document;
    std::unique_ptr<ModuleStateModelEnvironment> environment;
    std::shared_ptr<UserModificationDispatcher> userDispatcher;
    // Registered as they are made; the queues take them over.
    std::unique_ptr<StateModelUpdateFactory> updates;
    std::unique_ptr<StateModelUpdateFactory> directUpdates;
    std::unique_ptr<CollectingEventFactory> directEvents;
    StateModelUpdateFactory* messageUpdates = nullptr;
    StateModelUpdateFactory* directMessageUpdates = nullptr;
    CollectingEventFactory* directMessageEvents = nullptr;
};
