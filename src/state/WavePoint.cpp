#include "state/WavePoint.h"

#include "state/ClassDescriptorBuilder.h"

TypeDescriptor const& WavePoint::getStaticTypeDescriptor()
{
    static auto const descriptor = ClassDescriptorBuilder<WavePoint>("Point")
                                       .member("x", &WavePoint::x)
                                       .member("y", &WavePoint::y)
                                       .member("factor", &WavePoint::factor)
                                       .build();
    return *descriptor;
}
