/*
 * Shorthands for wave-point test data: a list alias and three point strengths.
 */
#pragma once

#include "state/WavePoint.h"

#include <vector>

using TestPoints = std::vector<WavePoint>;

constexpr int soft = WavePoint::soft;
constexpr int medium = WavePoint::medium;
constexpr int hard = WavePoint::hard;
