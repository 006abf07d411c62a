#pragma once

#include "lehrerzimmer/ErgebnisseSeite.h"

#include <QTest>

// Lets the results page read what it was asked to, its thread's result coming back through the
// event loop; false past the deadline, so that a reading that hangs fails the test.
inline bool gelesen(const ErgebnisseSeite& seite, int fristMs = 10000) {
    return QTest::qWaitFor([&] { return !seite.liest(); }, fristMs);
}
