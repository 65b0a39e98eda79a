#pragma once

class AudioModificationDispatcher;
class ProductFactoryBase;
class StateModelUpdateFactory;
class TaskQueue;
class UserModificationDispatcher;

// The message domain's teardown, run before any of its services is destroyed: stops the workers, runs
// what is still queued on both sides, and unwires the message side from the audio side.
class MessageDomainTeardown
{
public:
    struct Parts
    {
        ProductFactoryBase& factory;
        TaskQueue& audioQueue;
        TaskQueue& uiQueue;
        StateModelUpdateFactory& messageUpdates;
        AudioModificationDispatcher& audioDispatcher;
        UserModificationDispatcher& userDispatcher;
    };

    explicit MessageDomainTeardown(Parts const& partsToTearDown) : parts(partsToTearDown) {}

    void operator()() const;

private:
    void drainBoth() const;

    Parts parts;
};
