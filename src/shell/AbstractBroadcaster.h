#pragma once

#include <juce_core/juce_core.h>

#include <algorithm>
#include <utility>
#include <vector>

// Listener list whose notification walks survive any change made from inside a callback: listeners may
// remove themselves or others, add listeners, or destroy the broadcaster. Each walk registers its position
// so removals can shift it, and destruction can stop it. Not synchronised: one thread at a time.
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
                delete this;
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

    // Room for nested walks up front, so that notifying allocates nothing (also on the audio thread).
    AbstractBroadcaster() { runningPositions.reserve(reservedWalkDepth); }

    virtual ~AbstractBroadcaster()
    {
        removeAllListeners();
        count = destroyedMarker;
        for (auto* position : runningPositions)
            *position = destroyedMarker;
    }

    // Registers a listener once and tells it, also when it was registered already.
    void addListener(AbstractListener* listener)
    {
        if (!contains(listener))
        {
            listeners.push_back(listener);
            ++count;
        }
        listener->addedTo(this);
    }

    // Unregisters a listener and tells it; walks in progress keep their place.
    void removeListener(AbstractListener* listener)
    {
        const auto found = std::find(listeners.begin(), listeners.end(), listener);
        if (found == listeners.end())
            return;

        const auto index = static_cast<int>(found - listeners.begin());
        listeners.erase(found);
        --count;
        for (auto* position : runningPositions)
            if (*position >= index)
                --*position;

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
        RunningPosition position(*this);
        while (position.value < count)
        {
            callback(*listeners[static_cast<size_t>(position.value)]);
            if (position.value == destroyedMarker)
                return;
            ++position.value;
        }
    }

    int size() const { return count; }
    bool isEmpty() const { return count == 0; }
    bool contains(const AbstractListener* listener) const
    {
        return std::find(listeners.begin(), listeners.end(), listener) != listeners.end();
    }

private:
    static constexpr int destroyedMarker = -1000;

    // A walk's position, listed while the walk runs; also unlisted when a callback throws, so that no
    // dangling stack address stays behind. Once the broadcaster is gone it touches nothing.
    struct RunningPosition
    {
        explicit RunningPosition(AbstractBroadcaster& walked) : broadcaster(walked)
        {
            broadcaster.runningPositions.push_back(&value);
        }

        ~RunningPosition()
        {
            if (value == destroyedMarker)
                return;
            auto& positions = broadcaster.runningPositions;
            positions.erase(std::find(positions.rbegin(), positions.rend(), &value).base() - 1);
        }

        AbstractBroadcaster& broadcaster;
        int value = 0;

        JUCE_DECLARE_NON_COPYABLE(RunningPosition)
    };

    static constexpr int reservedWalkDepth = 8;

    int count = 0;
    std::vector<AbstractListener*> listeners;
    std::vector<int*> runningPositions; // innermost walk last

    JUCE_DECLARE_NON_COPYABLE(AbstractBroadcaster)
};
