/*
 * Implements the primitive descriptors for bool, int, float and juce::String by routing every
 * conversion through a per-type ValueForm traits struct: parse and format for text, fromStored and
 * toStored for juce::var. Each descriptor method casts the untyped value pointer to T and calls
 * the matching ValueForm function. The four explicit instantiations at the end match the extern
 * declarations in the header.
 */
#include "state/ConcretePrimitiveTypeDescriptor.h"

#include "services/LeadingDecimal.h"
#include "services/LeadingInteger.h"
#include "state/SaturatingCast.h"

namespace
{
// Declared only; each supported type has its own specialization below.
template <class T>
struct ValueForm;

template <>
struct ValueForm<bool>
{
    static constexpr char const* name = "bool";

    // Any text whose first character is one of t, T, y, Y, 1 reads as true; nothing is skipped.
    static bool parse(juce::String const& text)
    {
        // Example: "yes" and "1" read as true, while " true" (leading space) and the empty string
        // read as false.
        return text.isNotEmpty() && juce::String("tTyY1").containsChar(text[0]);
    }
    // Writes "t" or "f", and each parses back to the same bool.
    static juce::String format(bool value) { return value ? "t" : "f"; }
    static bool fromStored(juce::var const& stored) { return static_cast<bool>(stored); }
    static juce::var toStored(bool value) { return value; }
};

template <>
struct ValueForm<int>
{
    static constexpr char const* name = "int";

    // C atoi rules (leading white space and a sign, stop at the first non-digit), saturated to 32 bits.
    static int parse(juce::String const& text) { return saturatingCast<int>(parseLeadingInteger(text)); }

    static juce::String format(int value) { return juce::String(value); }

    // Stored numbers beyond 32 bits saturate.
    static int fromStored(juce::var const& stored)
    {
        // A double or a 64-bit integer is narrowed with saturation, a string is parsed by the atoi
        // rules above, and anything else falls to var's own int conversion; an int64 of 5000000000
        // becomes the int maximum.
        if (stored.isDouble())
            return saturatingCast<int>(static_cast<double>(stored));
        if (stored.isInt64())
            return saturatingCast<int>(static_cast<juce::int64>(stored));
        if (stored.isString())
            return parse(stored.toString());
        return static_cast<int>(stored);
    }
    static juce::var toStored(int value) { return value; }
};

template <>
struct ValueForm<float>
{
    static constexpr char const* name = "float";

    // Finite numbers beyond the float range saturate.
    static float parse(juce::String const& text) { return saturatingCast<float>(parseLeadingDecimal(text)); }
    static juce::String format(float value) { return juce::String(value); }
    static float fromStored(juce::var const& stored)
    {
        if (stored.isString())
            return parse(stored.toString());
        // Any non-string var is read as a double and then saturated to float.
        return saturatingCast<float>(static_cast<double>(stored));
    }
    // Stored as a double var, which fromStored reads back through its double path.
    static juce::var toStored(float value) { return static_cast<double>(value); }
};

template <>
struct ValueForm<juce::String>
{
    static constexpr char const* name = "string";

    static juce::String parse(juce::String const& text) { return text; }
    static juce::String format(juce::String const& value) { return value; }
    // A non-string var is taken as its text, so an int var of 5 becomes "5".
    static juce::String fromStored(juce::var const& stored) { return stored.toString(); }
    static juce::var toStored(juce::String const& value) { return value; }
};
} // namespace

template <class T>
ConcretePrimitiveTypeDescriptor<T>::ConcretePrimitiveTypeDescriptor()
    : PrimitiveTypeDescriptor(ValueForm<T>::name)
{
}

template <class T>
ConcretePrimitiveTypeDescriptor<T> const& ConcretePrimitiveTypeDescriptor<T>::getInstance()
{
    // Function-local static: built on the first call, with initialization that is thread-safe
    // under C++11, one instance per T.
    static ConcretePrimitiveTypeDescriptor const instance;
    return instance;
}

template <class T>
void* ConcretePrimitiveTypeDescriptor<T>::createInstance() const
{
    // The caller owns the new object and must delete it as a T.
    return new T();
}

template <class T>
void ConcretePrimitiveTypeDescriptor<T>::fromString(juce::String const& text, void* value) const
{
    *static_cast<T*>(value) = ValueForm<T>::parse(text);
}

template <class T>
juce::String ConcretePrimitiveTypeDescriptor<T>::toString(void const* value) const
{
    return ValueForm<T>::format(*static_cast<T const*>(value));
}

template <class T>
void ConcretePrimitiveTypeDescriptor<T>::fromVar(juce::var const& stored, void* value) const
{
    *static_cast<T*>(value) = ValueForm<T>::fromStored(stored);
}

template <class T>
juce::var ConcretePrimitiveTypeDescriptor<T>::toVar(void const* value) const
{
    return ValueForm<T>::toStored(*static_cast<T const*>(value));
}

// These are the only instantiations, because the member definitions are visible only in this file.
template class ConcretePrimitiveTypeDescriptor<bool>;
template class ConcretePrimitiveTypeDescriptor<int>;
template class ConcretePrimitiveTypeDescriptor<float>;
template class ConcretePrimitiveTypeDescriptor<juce::String>;
