#include "forms/look/ProgramTitle.h"

#include "ProgramVersion.h"

QString programTitle()
{
    return QStringLiteral("Velarune v" VELARUNE_VERSION);
}
