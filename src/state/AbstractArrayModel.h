#pragma once

#include "state/DirectArrayModelModifier.h"
#include "state/StateModel.h"
#include "state/StateModelVisitor.h"

#include <functional>
#include <limits>
#include <memory>

template <class A>
class ArrayModelDescriptor;

// A state model owning N element models of type T; element i belongs to the value i of the
// enumeration E. Elements change through their own modifiers; the array's modifier assigns whole
// arrays. Self is the final array class, whose descriptor reaches the element slots.
template <class T, int N, class E, class Self>
class AbstractArrayModel : public StateModel
{
public:
    using Element = T;
    using ElementFactory = std::function<std::unique_ptr<T>(E)>;
    static constexpr int numElements = N;

    // Null for an index outside the array.
    T* getElement(int index) const { return elements[index]; }
    T& operator[](E value) const
    {
        jassert(static_cast<int>(value) >= 0 && static_cast<int>(value) < numElements);
        return *elements.getUnchecked(static_cast<int>(value));
    }

    // The array's own id up to the end of its last element's range.
    std::pair<std::uint32_t, std::uint32_t> getIdRange() const override
    {
        auto const own = getId();
        if (auto const* last = elements.getLast())
            return {own, juce::jmax(own, last->getIdRange().second)};
        return {own, own == std::numeric_limits<std::uint32_t>::max() ? own : own + 1};
    }

    StateModelModifier& getDirectModifier() override { return directModifier; }

    // Elements are named by their index.
    void visitMembers(StateModelVisitor& visitor) override
    {
        for (int i = 0; i < elements.size(); ++i)
        {
            auto* element = elements.getUnchecked(i);
            auto const& elementName = elementNames.getReference(i);
            if (visitor.enter(*element, elementName, nullptr))
                element->visitMembers(visitor);
            visitor.leave(*element, elementName, nullptr);
        }
    }

protected:
    // Makes element i with createElement(i), in index order.
    explicit AbstractArrayModel(ElementFactory const& createElement)
    {
        for (int i = 0; i < numElements; ++i)
        {
            elements.add(createElement(static_cast<E>(i)).release());
            elementNames.add(juce::String(i));
        }
    }

private:
    friend class ArrayModelDescriptor<Self>;

    DirectArrayModelModifier<AbstractArrayModel> directModifier{*this};
    juce::OwnedArray<T> elements;
    // Made with the elements: a visit on the audio thread (a load) makes no text.
    juce::StringArray elementNames;
};
