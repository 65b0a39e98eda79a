#pragma once

#include <utility>

class ValueAdapter;

// Hands a value binding to a control: the adapter (null for none) and whether the control is to delete
// it. Moving empties the source, so an owned adapter is deleted exactly once.
struct ValueAdapterCarrier
{
    ValueAdapterCarrier() = default;
    ValueAdapterCarrier(ValueAdapter* valueAdapter, bool isOwned = false)
        : adapter(valueAdapter), owned(isOwned)
    {
    }
    ValueAdapterCarrier(ValueAdapterCarrier&& other) noexcept
        : adapter(std::exchange(other.adapter, nullptr)), owned(std::exchange(other.owned, false))
    {
    }
    ValueAdapterCarrier& operator=(ValueAdapterCarrier&& other) noexcept
    {
        adapter = std::exchange(other.adapter, nullptr);
        owned = std::exchange(other.owned, false);
        return *this;
    }
    ValueAdapterCarrier(ValueAdapterCarrier const&) = delete;
    ValueAdapterCarrier& operator=(ValueAdapterCarrier const&) = delete;

    ValueAdapter* adapter = nullptr;
    bool owned = false;
};
