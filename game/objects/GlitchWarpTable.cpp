// The glitch warps' routes.
#include "GlitchWarpTable.h"

// Fields follow GlitchWarpRoute's order. The row for 33 leads to 2, or to 32 while a scientist 4
// is present; the row for 7 is the only one that calls Vantu.
const GlitchWarpRoute GLITCH_WARP_ROUTES[] = {
    // clang-format off
    {28, 29, -1, 0, false, false},
    {29, 2, -1, 0, false, false},
    {44, 43, -1, 0, false, false},
    {33, 2, 32, 0, false, false},
    {7, 35, -1, 0, true, true},
    {26, 2, -1, 0, false, false},
    {35, 7, -1, 1, true, false},
    {21, 20, -1, 0, true, false},
    {42, 40, -1, 0, true, false},
    {6, 3, -1, 0, true, false},
    {8, 3, -1, 0, true, false},
    {45, 2, -1, 0, false, false},
    // clang-format on
};

// Must stay in this file, where the array's size is known; the header declares it without one.
const std::size_t GLITCH_WARP_ROUTE_COUNT =
    sizeof(GLITCH_WARP_ROUTES) / sizeof(GLITCH_WARP_ROUTES[0]);

const GlitchWarpRoute* glitch_warp_route(int room) {
    for (std::size_t i = 0; i < GLITCH_WARP_ROUTE_COUNT; ++i)
        if (GLITCH_WARP_ROUTES[i].room == room) return &GLITCH_WARP_ROUTES[i];
    return nullptr;
}
