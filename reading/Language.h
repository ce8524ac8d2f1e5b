#pragma once

#include <QString>

// The built-in resource `name` below `folder` (":/text", "cards/thestar.txt") in the
// program's language: the one under `folder`/<language>/ ("de") where that language has
// its own, else the English one, as written.
QString inProgramLanguage(const QString &folder, const QString &name);
