#include "system/Random.h"

#include <QDateTime>
#include <QRandomGenerator>
#include <optional>

namespace {

std::optional<QRandomGenerator> &generator()
{
    static std::optional<QRandomGenerator> instance;
    return instance;
}

} // namespace

void Random::seedFromTimer()
{
    generator().emplace(quint32(QDateTime::currentMSecsSinceEpoch()));
}

double Random::draw()
{
    if (!generator())
        seedFromTimer();
    return generator()->generateDouble();
}
