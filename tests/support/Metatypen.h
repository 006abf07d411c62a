#pragma once

// The library's enums that tests put into QTest columns and signal spies. Declared here once, before
// any test can use them: a declaration after the first use fails to compile in release builds.

#include "exercise/Uebungsdatei.h"
#include "practice/Legen.h"
#include "ui/Dateien.h"

#include <QMetaType>
#include <optional>

Q_DECLARE_METATYPE(exercise::Ablehnung)
Q_DECLARE_METATYPE(practice::Urteil)
Q_DECLARE_METATYPE(std::optional<ui::Dateifehler>)
