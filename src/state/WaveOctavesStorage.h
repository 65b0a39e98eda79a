#pragma once

#include <array>

// One table entry per 1/8192 of a wave cycle. Shared between the state trees through shared
// pointers, so its size never changes.
template <class T>
struct WaveOctavesStorage
{
    static constexpr int count = 8192;
    static constexpr int mask = count - 1;

    std::array<T, count> entries{};

    T& operator[](int index) { return entries[static_cast<std::size_t>(index)]; }
    const T& operator[](int index) const { return entries[static_cast<std::size_t>(index)]; }
};
