#pragma once

#include <QByteArray>
#include <QString>

// The one way the program replaces a file: the new bytes go into a temporary
// file beside it, which is renamed over the old one only once every byte has
// reached the file system. A write that cannot be completed (a full disk, a
// read-only folder, an error reported at the sync or the close) leaves the
// old file byte for byte and its temporary file removed.
namespace AtomicWrite {

// Replaces the file at path with bytes; false when they could not all be
// written. A link is followed and its target replaced, as far as links go; a
// file that exists keeps its permissions, a new one gets those of the umask;
// an existing file that may not be written is left alone.
bool replace(const QString &path, const QByteArray &bytes);

// Whether name is that of a temporary file of a write: a point, the name of
// the file written, ".zuzezizu-tmp-" and eight random small letters or
// digits. Hidden, and marked so that no user file has such a name.
bool isTemporaryName(const QString &name);

// Removes the temporary files that interrupted writes (the program killed
// between its temporary file and its rename) left in folder. Ordinary files
// with such names alone are removed: links, folders and every other name are
// left as they are. Run it only where no write of this program can be under
// way.
void removeInterruptedWrites(const QString &folder);

} // namespace AtomicWrite
