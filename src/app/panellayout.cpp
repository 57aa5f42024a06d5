/*
 * Pure functions compute the main window's panel sizes from the header's pixel constants. None of
 * them holds any state.
 */
#include "app/panellayout.h"

#include <algorithm>

namespace mivo::panels {

int FooterHoehe(int clientHoehe, int gridBedarf, int footerMin)
{
    const int minimum = std::max(kFooterMinHoehe, footerMin);
    // For example, client 700 and grid need 250 give 700-250-5=445. Since 445+350+5=800 exceeds
    // 700, the footer drops to 345.
    int h = std::max(minimum, clientHoehe - gridBedarf - kSplitterHoehe);
    if (clientHoehe < h + kMainMinHoehe + kSplitterHoehe)
        h = std::max(minimum, FooterMaxHoehe(clientHoehe));
    return h;
}

int FooterMaxHoehe(int clientHoehe)
{
    return clientHoehe - kMainMinHoehe - kSplitterHoehe;
}

int SIHoehe(int msgHoehe, int schuelerHoehe)
{
    const int verfuegbar = msgHoehe - schuelerHoehe - kSplitterHoehe;
    // Integer division truncates: 201 free pixels give 100.
    return verfuegbar / 2;
}

int GridBreite(int fensterBreite, int benoetigt, int mindestens)
{
    return std::max(mindestens, std::min(benoetigt, fensterBreite - kMeldungMinBreite));
}

} // namespace mivo::panels
