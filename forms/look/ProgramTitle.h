#pragma once

#include <QString>

// The caption every window carries: the program's name and version, "Velarune v1.0".
QString programTitle();
