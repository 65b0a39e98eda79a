#pragma once

#include "shell/DynamicFifo.h"

#include <atomic>
#include <cstdint>

// Fifo whose queued values can all be invalidated at once: each value is stamped with the generation current
// when it was stored, and values of an older generation are dropped lazily by the next consumer that looks.
template <typename T>
class ClearableFifo : public DynamicFifo<T>
{
public:
    using Carrier = typename DynamicFifo<T>::Carrier;

    struct ActiveIndexCarrier : Carrier
    {
        std::uint32_t index = 0;
    };

    ClearableFifo(int nominalSize, int carriersPerStep, bool isBounded)
        : DynamicFifo<T>(nominalSize, carriersPerStep, isBounded, typename DynamicFifo<T>::RingLater{})
    {
        this->reset();
    }

    // Skips, and hands to `discard`, every value of an older generation.
    Carrier* peek() override
    {
        for (;;)
        {
            auto* carrier = DynamicFifo<T>::peek();
            if (carrier == nullptr)
                return nullptr;
            // Read after the write position, so that a value stored after an invalidation is seen as current.
            if (static_cast<ActiveIndexCarrier*>(carrier)->index ==
                activeIndex.load(std::memory_order_acquire))
                return carrier;
            discard(*this->valueOf(*carrier));
            this->advance(*carrier);
        }
    }

    // Consumer side: drops every value stored so far; values pushed afterwards stay valid.
    void clear()
    {
        invalidate();
        peek();
    }

    // Starts a new generation; values stored before it become stale.
    virtual void invalidate() { activeIndex.fetch_add(1, std::memory_order_acq_rel); }

protected:
    Carrier* createCarrier() override { return new ActiveIndexCarrier(); }

    void store(Carrier& carrier, const T& value) override
    {
        static_cast<ActiveIndexCarrier&>(carrier).index = activeIndex.load(std::memory_order_acquire);
        carrier.value = value;
    }

    // Called with each stale value as it is dropped.
    virtual void discard(T&) {}

private:
    std::atomic<std::uint32_t> activeIndex{0};
};
