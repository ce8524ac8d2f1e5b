#pragma once

#include <QString>

// The program's written content, built in as resources under :/text.
// `name` is a path below that folder without ".txt", e.g. "cards/thestar". A text in the
// program's language, under :/text/<language>/, comes in place of the English one.
// A file's final line break is not part of its text. A missing file gives "", and is logged.
QString contentText(const QString &name);
