#pragma once

#include <memory>

class AbstractEventDispatcher;
class DawParameterUpdateFactory;
class EventFactory;
class ModuleStateModelEnvironment;
class PluginStateBase;
class ProductFactoryBase;
class StateModelUpdateFactory;

// Fills the audio registry domain in its fixed order: the audio-side document with its environment,
// update context and factories, the queues "audio" and "iaudio", the host-parameter handler, then the
// product's audio services.
class AudioDomainBuilder
{
public:
    explicit AudioDomainBuilder(ProductFactoryBase& productFactory);
    ~AudioDomainBuilder();

    // The audio domain's event dispatcher, to which the processor answers.
    AbstractEventDispatcher& build();

private:
    void registerEvents();
    void registerUpdateTransport();
    void registerQueues();

    ProductFactoryBase& factory;
    int const parameterCount;
    std::unique_ptr<PluginStateBase> document;
    std::unique_ptr<ModuleStateModelEnvironment> environment;
    // Registered as they are made; the queues take them over.
    std::unique_ptr<EventFactory> events;
    std::unique_ptr<EventFactory> directEvents;
    std::unique_ptr<StateModelUpdateFactory> updates;
    std::unique_ptr<DawParameterUpdateFactory> parameterUpdates;
};
