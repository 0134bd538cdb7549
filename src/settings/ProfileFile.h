#pragma once

#include <QString>

// Reader and writer of the Windows profile format (INI): "[section]" lines
// followed by "key=value" lines, in Windows-1252 with CR LF line ends (LF and
// CR alone end a line too when reading). Section and key names match without
// regard to case, as on Windows; blanks around names and values are ignored
// when reading.
//
// The file last read or written is kept (hidden state in ProfileFile.cpp):
// one file for the whole program, replaced when another path is read, and
// unguarded, since only the main thread works on the settings. A read costs
// one stat of the file while its stamp (inode, size, modification and
// status change times) stays the same, and a write through these functions
// updates what is kept. A change made by another program moves the stamp
// and is seen at the next read; a file changed less than two seconds ago is
// read again at every read, since a second change within the file system's
// timestamp granularity would leave its stamp as it was. A write reads the
// file again whatever its stamp says.
namespace ProfileFile {

// The longest value a read gives back; longer values are cut.
constexpr int kMaxValueLength = 254;

// The value of key in section, or an empty text when the file, the section or
// the key is missing or the file cannot be read. A value enclosed in matching
// single or double quotes comes back without them.
QString readValue(const QString &filePath, const QString &section, const QString &key);

// Writes value under key in section, creating the file, the section and the
// key when missing; every other line of the file, as it is read just before
// the write, is kept byte for byte. The file is replaced through
// AtomicWrite, so a failure leaves the old file whole. Returns false when the
// file could not be written, or when a name or the value would break the
// line structure or could not be read back (a line break, blanks around a
// name, an empty key, an "=" in the key or a key that begins with "[", a "]"
// in the section).
bool writeValue(const QString &filePath, const QString &section, const QString &key,
                const QString &value);

// The number of times a file's contents have been read from disk (tests).
int contentReads();

} // namespace ProfileFile
