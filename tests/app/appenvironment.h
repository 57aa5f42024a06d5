// The application object of the window tests.
#pragma once

#include "app/mivoapplication.h"

namespace mivo::test {

TMivoApplication& App();

} // namespace mivo::test
