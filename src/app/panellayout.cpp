#include "app/panellayout.h"

namespace mivo::panels {

int FooterHoehe(int clientHoehe, int planZeilen)
{
    int h = clientHoehe - (kZeilenHoehe * (planZeilen + kTitelZeilen) - 19) - kTopHoehe - kSplitterHoehe;
    if (h < kFooterMinHoehe)
        h = kFooterMinHoehe;
    if (clientHoehe < h + kMainMinHoehe + kSplitterHoehe)
        h = FooterMaxHoehe(clientHoehe);
    return h;
}

int FooterMaxHoehe(int clientHoehe)
{
    return clientHoehe - kMainMinHoehe - kSplitterHoehe;
}

int SIHoehe(int msgHoehe, bool schuelerSichtbar)
{
    const int verfuegbar = msgHoehe - (schuelerSichtbar ? kSchuelerHoehe : 0) - kSplitterHoehe;
    return verfuegbar / 2;
}

} // namespace mivo::panels
