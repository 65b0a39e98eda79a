#pragma once

class TypeDescriptor;

// One point of a drawn wave. The editors keep x in 0..8192 and y in -1..1; the model takes any value.
struct WavePoint
{
    enum Factor
    {
        soft = 1,
        medium = 2,
        hard = 3
    };

    // Time position in 1/8192 of the wave's cycle.
    int x = 0;
    float y = 0.0f;
    // The point's shape type, one of Factor.
    int factor = soft;

    // All three fields equal; a NaN level equals nothing.
    bool operator==(WavePoint const&) const = default;

    // Stored as "Point" with the members "x", "y" and "factor".
    static TypeDescriptor const& getStaticTypeDescriptor();
};
