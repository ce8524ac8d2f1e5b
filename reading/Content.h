#pragma once

#include <QString>

// The program's written content, built in as resources under :/text.
// `name` is a path below that folder without ".txt", e.g. "cards/thestar".
// A file's final line break is not part of its text. A missing file gives "", and is logged.
QString contentText(const QString &name);
