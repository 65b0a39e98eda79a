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
            *position = destroyedMarker;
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
            if (*position >= index)
                --*position;
        return true;
    }

    // Calls `callback` with each element in order. An element appended during the walk is called by it; a
    // removed one is not; the walk stops at once when the list is destroyed.
    template <typename Callback>
    void forEach(Callback&& callback)
    {
        RunningPosition position(*this);
        while (position.value < size())
        {
            callback(*elements[static_cast<size_t>(position.value)]);
            if (position.value == destroyedMarker)
                return;
            ++position.value;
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
        explicit RunningPosition(RemovalSafeList& walked) : list(walked)
        {
            list.runningPositions.push_back(&value);
        }

        ~RunningPosition()
        {
            if (value == destroyedMarker)
                return;
            auto& positions = list.runningPositions;
            positions.erase(std::find(positions.rbegin(), positions.rend(), &value).base() - 1);
        }

        RemovalSafeList& list;
        int value = 0;

        JUCE_DECLARE_NON_COPYABLE(RunningPosition)
    };

    std::vector<Element*> elements;
    std::vector<int*> runningPositions; // innermost walk last

    JUCE_DECLARE_NON_COPYABLE(RemovalSafeList)
};
