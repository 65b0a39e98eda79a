#pragma once

#include "shell/MultiOutputFifo.h"
#include "shell/Recyclable.h"

#include <functional>
#include <mutex>
#include <utility>

// Pool of elements made ahead, so that taking one (also on the audio thread) allocates nothing while the pool
// lasts; an empty pool makes a new element instead of failing. The pool's mutex is held only while an element
// is taken or returned. Holds at most size + 1 elements: one returned to a full pool is deleted.
// The pool must outlive every element taken from it.
template <typename Element, template <typename> class PoolFifo = MultiOutputFifo>
class Recycler
{
public:
    class RecyclableElement : public Element
    {
    public:
        using Element::Element;

        void recycle() override
        {
            if (auto* owner = std::exchange(pool, nullptr))
                owner->giveBack(*this);
        }

    private:
        friend class Recycler;

        Recycler* pool = nullptr; // null while in the pool
    };

    // Every element, the pre-made ones and those made when the pool is empty, is built from elementArguments.
    template <typename... Args>
    Recycler(int size, int growStep, const Args&... elementArguments)
        : elements(size, growStep, true),
          createElement([elementArguments...] { return new RecyclableElement(elementArguments...); })
    {
        for (int i = 0; i < size; ++i)
            giveBack(*createElement());
    }

    Recycler(const Recycler&) = delete;
    Recycler& operator=(const Recycler&) = delete;

    ~Recycler()
    {
        for (;;)
        {
            RecyclableElement* element = nullptr;
            {
                const std::lock_guard lock(elements.getMutex());
                auto* carrier = elements.peek();
                if (carrier == nullptr)
                    return;
                element = *elements.valueOf(*carrier);
                elements.advance(*carrier);
            }
            delete element;
        }
    }

    // The caller fills the element and later hands it back through recycle().
    RecyclableElement* take()
    {
        RecyclableElement* element = nullptr;
        {
            const std::lock_guard lock(elements.getMutex());
            if (auto* carrier = elements.peek())
            {
                element = *elements.valueOf(*carrier);
                elements.advance(*carrier);
            }
        }
        if (element == nullptr)
            element = createElement();

        element->pool = this;
        return element;
    }

private:
    // Locked although the fifo has one producer: elements may come back on more than one thread.
    void giveBack(RecyclableElement& element)
    {
        bool kept = false;
        {
            const std::lock_guard lock(elements.getMutex());
            kept = elements.push(&element);
        }
        if (!kept)
            delete &element;
    }

    PoolFifo<RecyclableElement*> elements;
    std::function<RecyclableElement*()> createElement;
};
