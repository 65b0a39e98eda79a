/*
 * Implements the transient wave data model: a clone gets a fresh copy of every field through the
 * direct modifier, and the descriptor is a null one named "WaveData", so nothing is stored.
 */
#include "state/WaveData.h"

#include "state/NullDescriptor.h"

WaveData::WaveData() = default;

WaveData::~WaveData() = default;

StateModelModifier& WaveData::getDirectModifier()
{
    return directModifier;
}

std::unique_ptr<StateModel> WaveData::clone() const
{
    auto copy = std::make_unique<WaveData>();
    copy->directModifier.assignFrom(*this, StateUpdateContext{});
    return copy;
}

TypeDescriptor const& WaveData::getTypeDescriptor() const
{
    return getStaticTypeDescriptor();
}

TypeDescriptor const& WaveData::getStaticTypeDescriptor()
{
    // A function-local static, built once on first use and shared by every instance.
    static NullDescriptor const descriptor("WaveData");
    return descriptor;
}
