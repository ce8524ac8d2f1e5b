#include "reading/Logging.h"

Q_LOGGING_CATEGORY(lcResources, "velarune.resources")
