#pragma once

#include <QString>

// Reads an exercise file into the task list; on failure nothing is changed.
bool UebungsdateiLesen(const QString& pfad);
