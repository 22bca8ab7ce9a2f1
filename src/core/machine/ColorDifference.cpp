#include "core/machine/ColorDifference.h"

#include <cmath>
#include <numbers>

namespace colordifference {

namespace {

constexpr double Degrees = 180.0 / std::numbers::pi;

double Linear(std::uint8_t component)
{
    const double value = component / 255.0;
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

// CIELAB's companding of a tristimulus value relative to the white point's.
double Companded(double ratio)
{
    constexpr double Epsilon = 216.0 / 24389.0;
    constexpr double Kappa = 24389.0 / 27.0;
    return ratio > Epsilon ? std::cbrt(ratio) : (Kappa * ratio + 16.0) / 116.0;
}

// An angle in degrees in 0..360, 0 for the grey axis where no hue is defined.
double HueAngle(double b, double a)
{
    if (a == 0.0 && b == 0.0)
        return 0.0;
    const double angle = std::atan2(b, a) * Degrees;
    return angle < 0.0 ? angle + 360.0 : angle;
}

double Cosine(double degrees) { return std::cos(degrees / Degrees); }

// A colour with its a* stretched by the chroma of the pair, in polar form.
struct Polar {
    double L;
    double C;
    double H;
};

Polar PolarOf(const Lab& color, double stretch)
{
    const double a = (1.0 + stretch) * color.A;
    return {color.L, std::hypot(a, color.B), HueAngle(color.B, a)};
}

// The stretch that makes a* count as much as b* near the grey axis.
double StretchOf(const Lab& first, const Lab& second)
{
    const double mean7 = std::pow((std::hypot(first.A, first.B) + std::hypot(second.A, second.B)) / 2.0, 7.0);
    return 0.5 * (1.0 - std::sqrt(mean7 / (mean7 + std::pow(25.0, 7.0))));
}

// The hue step from the first to the second the short way round, none beside a grey.
double HueStep(const Polar& first, const Polar& second)
{
    if (first.C * second.C == 0.0)
        return 0.0;
    const double step = second.H - first.H;
    return step > 180.0 ? step - 360.0 : step < -180.0 ? step + 360.0 : step;
}

// The mean hue on the short arc between the two; beside a grey, the other's hue.
double HueMean(const Polar& first, const Polar& second)
{
    const double sum = first.H + second.H;
    if (first.C * second.C == 0.0)
        return sum;
    if (std::abs(first.H - second.H) <= 180.0)
        return sum / 2.0;
    return (sum < 360.0 ? sum + 360.0 : sum - 360.0) / 2.0;
}

}  // namespace

Lab LabOf(TColor color)
{
    const double red = Linear(RedOf(color));
    const double green = Linear(GreenOf(color));
    const double blue = Linear(BlueOf(color));
    // sRGB to XYZ, each over D65's white.
    const double x = Companded((0.4124564 * red + 0.3575761 * green + 0.1804375 * blue) / 0.95047);
    const double y = Companded(0.2126729 * red + 0.7151522 * green + 0.0721750 * blue);
    const double z = Companded((0.0193339 * red + 0.1191920 * green + 0.9503041 * blue) / 1.08883);
    return {116.0 * y - 16.0, 500.0 * (x - y), 200.0 * (y - z)};
}

// Sharma, Wu and Dalal's reading of the formula, which settles the hue's mean and
// step where the two hues lie more than 180 degrees apart or one colour is grey.
double Ciede2000(const Lab& first, const Lab& second)
{
    const double stretch = StretchOf(first, second);
    const Polar one = PolarOf(first, stretch);
    const Polar two = PolarOf(second, stretch);

    const double hue = HueMean(one, two);
    const double lightness = (one.L + two.L) / 2.0;
    const double chroma = (one.C + two.C) / 2.0;
    const double t = 1.0 - 0.17 * Cosine(hue - 30.0) + 0.24 * Cosine(2.0 * hue) + 0.32 * Cosine(3.0 * hue + 6.0) -
        0.20 * Cosine(4.0 * hue - 63.0);
    const double offset = (lightness - 50.0) * (lightness - 50.0);
    const double chroma7 = std::pow(chroma, 7.0);
    const double rotation = -2.0 * std::sqrt(chroma7 / (chroma7 + std::pow(25.0, 7.0))) *
        std::sin(60.0 * std::exp(-std::pow((hue - 275.0) / 25.0, 2.0)) / Degrees);

    const double lightnessTerm = (two.L - one.L) / (1.0 + 0.015 * offset / std::sqrt(20.0 + offset));
    const double chromaTerm = (two.C - one.C) / (1.0 + 0.045 * chroma);
    const double hueTerm =
        2.0 * std::sqrt(one.C * two.C) * std::sin(HueStep(one, two) / 2.0 / Degrees) / (1.0 + 0.015 * chroma * t);
    return std::sqrt(lightnessTerm * lightnessTerm + chromaTerm * chromaTerm + hueTerm * hueTerm +
                     rotation * chromaTerm * hueTerm);
}

}  // namespace colordifference
