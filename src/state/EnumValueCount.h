#pragma once

#include <type_traits>

// The number of values of an enumeration whose enumerators run from 0. Each enumeration held in an
// EnumState declares it next to its definition:
//   template <> struct EnumValueCount<Defs::WaveId> : std::integral_constant<int, 16> {};
template <class E>
struct EnumValueCount;
