#include "system/Logging.h"

Q_LOGGING_CATEGORY(lcLinks, "velarune.links")
Q_LOGGING_CATEGORY(lcSettings, "velarune.settings")
Q_LOGGING_CATEGORY(lcLock, "velarune.lock")
Q_LOGGING_CATEGORY(lcLanguage, "velarune.language")
