// The pitch both explosions sound at: the glorp's base frequency, one of
// 1, 0.9 or 1.1 times, give or take up to 30%. Depends on the random
// generator and the sound bank's base frequencies.
#pragma once

float explosion_pitch();
