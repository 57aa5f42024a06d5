// The two message catalogs, compiled in. Each entry is one text of five
// fields: "code|group|phase|text|sort". The messenger parses them.
#pragma once

#include <span>

namespace mivo {

// GOSt catalog: schools whose school form is not "WB" (91 entries).
std::span<const char* const> GostKatalog();
// WBK catalog: evening schools and colleges, school form "WB" (65 entries).
std::span<const char* const> WbkKatalog();

} // namespace mivo
