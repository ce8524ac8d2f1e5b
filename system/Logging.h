#pragma once

#include <QLoggingCategory>

// The outside world's logging categories (links/ and system/), one each, named
// "velarune.<what>".
Q_DECLARE_LOGGING_CATEGORY(lcLinks)    // a web page the desktop would not open
Q_DECLARE_LOGGING_CATEGORY(lcSettings) // the stored value that cannot be read or written
Q_DECLARE_LOGGING_CATEGORY(lcLock)     // the single-copy lock
Q_DECLARE_LOGGING_CATEGORY(lcLanguage) // a translation that cannot be loaded
