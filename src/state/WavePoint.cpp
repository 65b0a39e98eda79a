/*
 * Builds the wave point's class descriptor once, mapping its three fields to stored members.
 */
#include "state/WavePoint.h"

#include "state/ClassDescriptorBuilder.h"

TypeDescriptor const& WavePoint::getStaticTypeDescriptor()
{
    // The member names are the stored keys, so renaming one changes the stored form of every
    // point.
    static auto const descriptor = ClassDescriptorBuilder<WavePoint>("Point")
                                       .addMember("x", &WavePoint::x)
                                       .addMember("y", &WavePoint::y)
                                       .addMember("factor", &WavePoint::factor)
                                       .build();
    return *descriptor;
}
