#pragma once

#include <QString>

// Detects whether another copy of the program was already running when this
// one started. The first call takes a lock file held for the life of the
// process; its answer is kept, so later windows ask the same question and get
// the same answer.
namespace SingleInstance {

bool anotherCopyWasRunning();

// The lock file's name; tests point it elsewhere before the first call.
void setLockName(const QString &name);

// Forgets the kept answer and releases the lock; for tests.
void reset();

} // namespace SingleInstance
