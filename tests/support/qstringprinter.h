// Shows QString values as text in the messages of failed expectations.
// (Belongs in tests/support once other test folders want it too.)
#pragma once

#include <QString>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
