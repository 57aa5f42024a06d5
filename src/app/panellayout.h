// How the main window shares its height and width: the footer stands
// directly under the plan grid's rows and takes the height they leave,
// the result lists split the message panel, and the plan grid gives way
// to the result panel down to its own minimum. Pure arithmetic, so that
// the rules are tested without a window.
#pragma once

namespace mivo::panels {

inline constexpr int kTopHoehe = 75; // the header panel (hidden in this edition)
inline constexpr int kSplitterHoehe = 5; // both splitters
inline constexpr int kSchuelerHoehe = 51; // the phase selector panel, at least
inline constexpr int kFooterMinHoehe = 76;
inline constexpr int kMainMinHoehe = 350;
inline constexpr int kMeldungMinHoehe = 100; // both blocks of the result lists
inline constexpr int kGridBreite = 665;
inline constexpr int kMeldungMinBreite = 300; // the result panel stays readable

// The footer height for a client area of this height when the plan grid
// needs `gridBedarf` pixels to show all its rows (title and frame
// included): what the grid leaves, at least `footerMin` (the footer's
// minimum, or more when its controls need more), and never so much that
// the main panel falls below its minimum. When the client is too low for
// both, the footer's controls keep their room and the grid scrolls.
int FooterHoehe(int clientHoehe, int gridBedarf, int footerMin = kFooterMinHoehe);

// The largest footer height the bottom splitter may be moved to.
int FooterMaxHoehe(int clientHoehe);

// The height of the lower block of the result lists (Klausurverpflichtungen
// and Informationen) in a message panel of this height: half of what the
// phase selector panel and the splitter leave, truncated.
int SIHoehe(int msgHoehe, int schuelerHoehe);

// The height of the Informationen block: half of the lower block.
inline int IHoehe(int siHoehe)
{
    return siHoehe / 2;
}

// The width of the plan grid in a window of this width: all it needs when
// the result panel keeps its readable width beside it, otherwise less,
// but never below the grid's own minimum (it scrolls below that).
int GridBreite(int fensterBreite, int benoetigt, int mindestens);

} // namespace mivo::panels
