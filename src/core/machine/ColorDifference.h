#pragma once

#include "core/machine/TColor.h"

// How far apart two colours look, as CIEDE2000 measures it: the palettes are judged
// against what the emulated machine shows by this distance, where a difference below
// 1.0 is about the least an eye can see.
namespace colordifference {

// CIELAB under D65, from sRGB.
struct Lab {
    double L;
    double A;
    double B;
};

Lab LabOf(TColor color);

// The CIEDE2000 difference with the weights 1, 1, 1.
double Ciede2000(const Lab& first, const Lab& second);

inline double Ciede2000(TColor first, TColor second) { return Ciede2000(LabOf(first), LabOf(second)); }

}  // namespace colordifference
