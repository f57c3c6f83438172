#pragma once
// The layout of the bands board picture (four bands of five grey columns, from light to
// dark): the picture is drawn from it, and the trick played on the picture tests its clicks
// against it.
#include <array>

namespace art::bandsboard {

struct Band {
    int top;
    int bottom;
};

constexpr int left = 30;
constexpr int right = 210;
constexpr std::array<Band, 4> bands = {{{162, 186}, {195, 220}, {231, 255}, {266, 289}}};
// Column limits inside a band, from left to right.
constexpr std::array<int, 6> columns = {30, 63, 101, 136, 171, 210};

} // namespace art::bandsboard
