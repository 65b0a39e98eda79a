#pragma once

#include "shell/RemovalSafeList.h"

#include <juce_core/juce_core.h>

#include <utility>

// Listener list whose notification walks survive any change made from inside a callback: listeners may
// remove themselves or others, add listeners, or destroy the broadcaster. Not synchronised: one thread at
// a time.
template <typename T>
class AbstractBroadcaster
{
public:
    class AbstractListener : public T
    {
    public:
        virtual juce::Array<AbstractBroadcaster*> getBroadcasters() const = 0;
        virtual void addedTo(AbstractBroadcaster* broadcaster) = 0;
        virtual void removedFrom(AbstractBroadcaster* broadcaster) = 0;
    };

    // A listener that may be registered at several broadcasters and unregisters from all of them when it
    // dies.
    class Listener : public AbstractListener
    {
    public:
        explicit Listener(bool deleteWhenUnregistered = false) : selfDelete(deleteWhenUnregistered) {}

        ~Listener() override
        {
            // Being destroyed already: removal must not delete us a second time.
            selfDelete = false;
            for (auto* broadcaster : juce::Array<AbstractBroadcaster*>(broadcasters))
                broadcaster->removeListener(this);
        }

        juce::Array<AbstractBroadcaster*> getBroadcasters() const override { return broadcasters; }

        void addedTo(AbstractBroadcaster* broadcaster) override
        {
            broadcasters.addIfNotAlreadyThere(broadcaster);
        }

        void removedFrom(AbstractBroadcaster* broadcaster) override
        {
            broadcasters.removeAllInstancesOf(broadcaster);
            if (selfDelete && broadcasters.isEmpty())
            {
                // Only heap listeners delete themselves, which GCC 12 cannot see through the inlined
                // removal in a stack listener's destructor; the sanitiser builds find no such delete.
                _Pragma("GCC diagnostic push");
                _Pragma("GCC diagnostic ignored \"-Wfree-nonheap-object\"");
                delete this;
                _Pragma("GCC diagnostic pop");
            }
        }

    private:
        bool selfDelete;
        juce::Array<AbstractBroadcaster*> broadcasters;

        JUCE_DECLARE_NON_COPYABLE(Listener)
    };

    // A listener registered at one broadcaster at a time; adding it elsewhere moves it.
    class SingleListener : public AbstractListener
    {
    public:
        explicit SingleListener(bool deleteWhenUnregistered = false) : selfDelete(deleteWhenUnregistered) {}

        ~SingleListener() override
        {
            selfDelete = false;
            if (broadcaster != nullptr)
                broadcaster->removeListener(this);
        }

        juce::Array<AbstractBroadcaster*> getBroadcasters() const override
        {
            juce::Array<AbstractBroadcaster*> result;
            if (broadcaster != nullptr)
                result.add(broadcaster);
            return result;
        }

        void addedTo(AbstractBroadcaster* newBroadcaster) override
        {
            auto* previous = std::exchange(broadcaster, newBroadcaster);
            // Left registered at the previous one, its pointer would dangle once we die.
            if (previous != nullptr && previous != newBroadcaster)
                previous->removeListener(this);
        }

        void removedFrom(AbstractBroadcaster* oldBroadcaster) override
        {
            if (oldBroadcaster != broadcaster)
                return;
            broadcaster = nullptr;
            if (selfDelete)
                delete this;
        }

    private:
        bool selfDelete;
        AbstractBroadcaster* broadcaster = nullptr;

        JUCE_DECLARE_NON_COPYABLE(SingleListener)
    };

    AbstractBroadcaster() = default;

    // Tells every listener, so that none keeps a pointer to us; a walk still running stops at once.
    virtual ~AbstractBroadcaster() { removeAllListeners(); }

    // Registers a listener once and tells it, also when it was registered already.
    void addListener(AbstractListener* listener)
    {
        listeners.add(listener);
        listener->addedTo(this);
    }

    // Unregisters a listener and tells it; walks in progress keep their place.
    void removeListener(AbstractListener* listener)
    {
        if (listeners.remove(listener))
            listener->removedFrom(this);
    }

    void removeAllListeners()
    {
        notify([this](AbstractListener& listener) { removeListener(&listener); });
    }

    // Calls `callback` with each listener, in registration order. A listener added during the walk is
    // called by it; a removed one is not; the walk stops at once when the broadcaster is destroyed.
    template <typename Callback>
    void notify(Callback&& callback)
    {
        listeners.forEach(std::forward<Callback>(callback));
    }

    // The same, from the last registered listener to the first; one added during the walk is not called.
    template <typename Callback>
    void notifyLastFirst(Callback&& callback)
    {
        listeners.forEachLastFirst(std::forward<Callback>(callback));
    }

    int size() const { return listeners.size(); }
    bool isEmpty() const { return listeners.isEmpty(); }
    bool contains(const AbstractListener* listener) const { return listeners.contains(listener); }

private:
    RemovalSafeList<AbstractListener> listeners;

    JUCE_DECLARE_NON_COPYABLE(AbstractBroadcaster)
};
