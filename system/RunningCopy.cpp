#include "system/Logging.h"
#include "system/RunningCopy.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QStandardPaths>
#include <unistd.h>

namespace {

QString privateFolder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::temp().filePath(QStringLiteral("velarune-%1").arg(getuid()));
    if (!QDir().mkpath(folder))
        qCWarning(lcLock, "Could not make the folder %s", qUtf8Printable(folder));
    QFile::setPermissions(folder,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return folder;
}

} // namespace

RunningCopy::RunningCopy()
    : m_path(lockFilePath())
    , m_lock(std::make_unique<QLockFile>(m_path))
{
    // Never age a lock out: only a copy that is gone gives it up.
    m_lock->setStaleLockTime(0);
}

RunningCopy::~RunningCopy() = default;

QString RunningCopy::lockFilePath()
{
    return QDir(privateFolder()).filePath(QStringLiteral("velarune.lock"));
}

bool RunningCopy::anotherIsRunning()
{
    if (m_lock->tryLock(0))
        return false;
    if (m_lock->error() == QLockFile::LockFailedError) {
        qCInfo(lcLock, "Another copy holds %s", qUtf8Printable(m_path));
        return true;
    }
    // A lock that cannot be written at all (no usable folder) says nothing about other
    // copies: the program then starts rather than refusing itself.
    qCWarning(lcLock, "Could not take %s; starting without it", qUtf8Printable(m_path));
    return false;
}
