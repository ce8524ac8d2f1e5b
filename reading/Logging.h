#pragma once

#include <QLoggingCategory>

// The reading engine's logging categories, one each, named "velarune.<what>".
Q_DECLARE_LOGGING_CATEGORY(lcResources) // a built-in text or picture that cannot be read
