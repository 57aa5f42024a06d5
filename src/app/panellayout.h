// How the main window shares its height: the footer under the plan grid
// grows with the room the grid leaves, and the result lists split the
// message panel. Pure arithmetic, so that the rules are tested without a
// window.
#pragma once

namespace mivo::panels {

inline constexpr int kZeilenHoehe = 21;      // a row of the plan grid
inline constexpr int kTitelZeilen = 4;       // title lines of the plan grid
inline constexpr int kTopHoehe = 75;         // the header panel (counted although hidden)
inline constexpr int kSplitterHoehe = 5;     // both splitters
inline constexpr int kFooterMinHoehe = 76;
inline constexpr int kMainMinHoehe = 350;
inline constexpr int kSchuelerHoehe = 51;    // the phase selector panel
inline constexpr int kMeldungMinHoehe = 100; // both blocks of the result lists
inline constexpr int kGridBreite = 665;

// The footer height for a client area of this height and a plan of this
// many rows: what the grid leaves, at least the footer's minimum, and
// never so much that the main panel falls below its minimum.
int FooterHoehe(int clientHoehe, int planZeilen);

// The largest footer height the bottom splitter may be moved to.
int FooterMaxHoehe(int clientHoehe);

// The height of the lower block of the result lists (Klausurverpflichtungen
// and Informationen) in a message panel of this height: half of what the
// phase selector and the splitter leave, truncated.
int SIHoehe(int msgHoehe, bool schuelerSichtbar);

// The height of the Informationen block: half of the lower block.
inline int IHoehe(int siHoehe)
{
    return siHoehe / 2;
}

} // namespace mivo::panels
