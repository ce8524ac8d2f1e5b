#pragma once

#include <QString>

// The built-in resource `name` below `folder` (":/text", "cards/thestar.txt") in the
// program's language: the one under `folder`/<translation>/, where the translation of the
// program's language has its own, else the English one, as written. A translation's
// files are named as the translation is: by its language and region where it is written
// for a region ("pt_BR"), else by its language ("de").
QString inProgramLanguage(const QString &folder, const QString &name);
