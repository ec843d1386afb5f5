#pragma once

namespace parlivo {

// The card's text size, as a factor of the desktop's: from 1 to 3 in the
// steps a browser takes, kept in the user-defaults store ("cardZoom", in
// percent) for every card and the next start.
namespace CardZoom {

inline constexpr int smallest = 100;
inline constexpr int largest = 300;

// The stored zoom in percent; the desktop's size (100) when none is stored,
// what is stored is no step, or no store is installed.
int stored();
void store(int percent);

// The step after `percent` towards larger (`direction` > 0) or smaller
// (`direction` < 0) text, held within the range; for 0 the desktop's size.
int stepped(int percent, int direction);

} // namespace CardZoom

} // namespace parlivo
