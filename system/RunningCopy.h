#pragma once

#include <QString>
#include <memory>

class QLockFile;

// Tells whether another copy of the program runs for this user. The first copy holds
// a lock file in the user's runtime folder for its whole run; the system releases it
// when the process ends in any way, so a crashed or killed copy blocks nothing.
class RunningCopy
{
public:
    RunningCopy();
    ~RunningCopy();

    // True when another copy holds the lock; otherwise this copy now holds it.
    bool anotherIsRunning();

    static QString lockFilePath();

private:
    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
};
