#pragma once

#include <cstdint>

// Sounds the speaker at `frequency` Hz for `duration` ms; returns 0 after the duration. The
// window system's call, its ULONG spelled out, so that the sound needs nothing of the window core.
std::uint32_t DosBeep(std::uint32_t frequency, std::uint32_t duration);
