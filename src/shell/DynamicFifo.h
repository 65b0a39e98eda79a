#pragma once

#include "shell/Fifo.h"

#include <atomic>

// Growable fifo on a ring of linked carriers, safe for one producer and one consumer on different threads.
// One carrier always stays empty to tell full from empty. Carriers are linked in ahead (size + 1 values fit
// from the start, then growStep more at a time), so pushing allocates nothing while they last; spare
// carriers above size + growStep are freed gradually, at most growStep per push.
template <typename T>
class DynamicFifo : public Fifo<T>
{
public:
    struct Carrier
    {
        virtual ~Carrier() = default;

        T value{};
        Carrier* next = nullptr;
    };

    // A bounded fifo refuses values once full with at least `size` carriers; an unbounded one grows.
    DynamicFifo(int nominalSize, int carriersPerStep, bool isBounded)
        : DynamicFifo(nominalSize, carriersPerStep, isBounded, RingLater{})
    {
        reset();
    }

    // Values still queued are not released: the fifo never owns what a pointer value points to.
    ~DynamicFifo() override
    {
        writeCarrier.exchange(nullptr);
        auto* read = readCarrier.exchange(nullptr);
        if (read == nullptr)
            return;

        for (int i = 0; i < carrierCount && read->next != read; ++i)
        {
            auto* doomed = read->next;
            read->next = doomed->next;
            delete doomed;
        }
        delete read;
    }

    // Producer side.
    bool push(const T& value) override
    {
        auto* write = writeCarrier.load(std::memory_order_relaxed);
        auto* read = readCarrier.load(std::memory_order_acquire);
        const bool full = write->next == read;

        if (!full)
            trimSpareCarriers(*write->next, read);

        if (full || carrierCount < size)
        {
            if (full && bounded && carrierCount >= size)
                return false;
            if (growStep <= 0)
            {
                if (full)
                    return false;
            }
            else
            {
                insertCarriersAfter(*write, growStep);
            }
        }

        store(*write, value);
        writeCarrier.store(write->next, std::memory_order_release);
        return true;
    }

    // Consumer side.
    bool pop(T& value) override
    {
        auto* carrier = peek();
        if (carrier == nullptr)
            return false;

        value = std::move(*valueOf(*carrier));
        advance(*carrier);
        return true;
    }

    bool isEmpty() override { return peek() == nullptr; }

    // The carrier holding the next value, or null.
    virtual Carrier* peek()
    {
        auto* read = readCarrier.load(std::memory_order_relaxed);
        return read != writeCarrier.load(std::memory_order_acquire) ? read : nullptr;
    }

    virtual T* valueOf(Carrier& carrier) { return &carrier.value; }

    // Moves the read position past `carrier`, handing it back to the producer.
    virtual void advance(Carrier& carrier) { readCarrier.store(carrier.next, std::memory_order_release); }

    // How many values fit before the fifo must grow; read it on the producer side.
    int getCarrierCount() const { return carrierCount; }

protected:
    struct RingLater
    {
    };

    // For subclasses whose carriers are of their own class: they call reset() once constructed.
    DynamicFifo(int nominalSize, int carriersPerStep, bool isBounded, RingLater)
        : size(nominalSize), growStep(carriersPerStep), bounded(isBounded)
    {
    }

    // Builds the initial ring of a fresh fifo: two carriers, then `size` more.
    void reset()
    {
        auto* first = createCarrier();
        auto* second = createCarrier();
        first->next = second;
        second->next = first;
        carrierCount = 1;
        insertCarriersAfter(*first, size);
        readCarrier.store(first, std::memory_order_relaxed);
        writeCarrier.store(first, std::memory_order_release);
    }

    virtual Carrier* createCarrier() { return new Carrier(); }
    virtual void store(Carrier& carrier, const T& value) { carrier.value = value; }

private:
    void insertCarriersAfter(Carrier& carrier, int number)
    {
        for (int i = 0; i < number; ++i)
        {
            auto* inserted = createCarrier();
            inserted->next = carrier.next;
            carrier.next = inserted;
            ++carrierCount;
        }
    }

    // Frees up to growStep spare carriers once more than size + growStep exist, those that follow
    // `afterWrite`. Only carriers between the write position and `read` are touched, which the consumer no
    // longer sees; `read` itself never is.
    void trimSpareCarriers(Carrier& afterWrite, const Carrier* read)
    {
        if (growStep <= 0 || carrierCount <= size + growStep)
            return;

        for (int i = 0; i < growStep && afterWrite.next != read; ++i)
        {
            auto* doomed = afterWrite.next;
            afterWrite.next = doomed->next;
            delete doomed;
            --carrierCount;
        }
    }

    std::atomic<Carrier*> writeCarrier{nullptr};
    std::atomic<Carrier*> readCarrier{nullptr};
    const int size;
    const int growStep;
    int carrierCount = 0;
    const bool bounded;
};
