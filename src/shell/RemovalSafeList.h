#pragma once

#include <juce_core/juce_core.h>

#include <algorithm>
#include <vector>

// Ordered list of pointers whose walks survive any change made from inside a callback: elements may be
// added or removed, and the list itself destroyed. Each walk registers its position so that removals can
// shift it and destruction can stop it. Not synchronised: one thread at a time.
template <typename Element>
class RemovalSafeList
{
public:
    // Room for nested walks up front, so that walking allocates nothing (also on the audio thread).
    RemovalSafeList() { runningPositions.reserve(reservedWalkDepth); }

    ~RemovalSafeList()
    {
        for (auto* position : runningPositions)
            position->value = destroyedMarker;
    }

    // Appends the element unless it is listed already; answers whether it was appended.
    bool add(Element* element)
    {
        if (contains(element))
            return false;
        elements.push_back(element);
        return true;
    }

    // Answers whether the element was listed; walks in progress keep their place.
    bool remove(const Element* element)
    {
        const auto found = std::find(elements.begin(), elements.end(), element);
        if (found == elements.end())
            return false;

        const auto index = static_cast<int>(found - elements.begin());
        elements.erase(found);
        for (auto* position : runningPositions)
            if (position->value > index || (position->value == index && !position->lastFirst))
                --position->value;
        return true;
    }

    // Calls `callback` with each element in order. An element appended during the walk is called by it; a
    // removed one is not; the walk stops at once when the list is destroyed.
    template <typename Callback>
    void forEach(Callback&& callback)
    {
        RunningPosition position(*this, 0, false);
        while (position.value < size())
        {
            callback(*elements[static_cast<size_t>(position.value)]);
            if (position.value == destroyedMarker)
                return;
            ++position.value;
        }
    }

    // The same walk from the last element to the first; an element appended during it is not called.
    template <typename Callback>
    void forEachLastFirst(Callback&& callback)
    {
        RunningPosition position(*this, size() - 1, true);
        for (; position.value >= 0; --position.value)
        {
            if (position.value >= size())
                continue;
            callback(*elements[static_cast<size_t>(position.value)]);
            if (position.value == destroyedMarker)
                return;
        }
    }

    int size() const noexcept { return static_cast<int>(elements.size()); }
    bool isEmpty() const noexcept { return elements.empty(); }
    bool contains(const Element* element) const
    {
        return std::find(elements.begin(), elements.end(), element) != elements.end();
    }

private:
    static constexpr int destroyedMarker = -1000;
    static constexpr size_t reservedWalkDepth = 8;

    // A walk's position, listed while the walk runs; also unlisted when a callback throws, so that no
    // dangling stack address stays behind. Once the list is gone it touches nothing.
    struct RunningPosition
    {
        RunningPosition(RemovalSafeList& walked, int start, bool walksLastFirst)
            : list(walked), value(start), lastFirst(walksLastFirst)
        {
            list.runningPositions.push_back(this);
        }

        ~RunningPosition()
        {
            if (value == destroyedMarker)
                return;
            auto& positions = list.runningPositions;
            positions.erase(std::find(positions.rbegin(), positions.rend(), this).base() - 1);
        }

        RemovalSafeList& list;
        int value;
        // A removal at the element being called moves a forward walk back, and a backward one not.
        const bool lastFirst;

        JUCE_DECLARE_NON_COPYABLE(RunningPosition)
    };

    std::vector<Element*> elements;
    std::vector<RunningPosition*> runningPositions; // innermost walk last

    JUCE_DECLARE_NON_COPYABLE(RemovalSafeList)
};
