#include "settings/ProfileFile.h"

#include "platform/AtomicWrite.h"
#include "platform/Windows1252.h"

#include "settings/FileStamp.h"

#include <QFile>
#include <QHash>
#include <QList>

#include <optional>

namespace {

// One line of the file: its bytes as they stand, line end included, and its
// text without the line end.
struct Line {
    QByteArray raw;
    QString text;
};

// A line ends at CR LF, at LF or at a CR alone.
QList<Line> splitLines(const QByteArray &bytes)
{
    QList<Line> lines;
    const char *data = bytes.constData();
    const qsizetype size = bytes.size();
    qsizetype start = 0;
    while (start < size) {
        qsizetype end = start;
        while (end < size && data[end] != '\n' && data[end] != '\r')
            ++end;
        qsizetype next = end;
        if (next < size)
            next += data[next] == '\r' && next + 1 < size && data[next + 1] == '\n' ? 2 : 1;
        lines.append({bytes.mid(start, next - start),
                      Windows1252::toUnicode(QByteArray::fromRawData(data + start, end - start))});
        start = next;
    }
    return lines;
}

bool endsLine(const QByteArray &raw)
{
    return raw.endsWith('\n') || raw.endsWith('\r');
}

bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The section name of a "[name]" line, or no value for any other line.
std::optional<QString> sectionName(const QString &lineText)
{
    const QString t = lineText.trimmed();
    if (!t.startsWith(u'['))
        return std::nullopt;
    const qsizetype close = t.indexOf(u']');
    if (close < 0)
        return std::nullopt;
    return t.mid(1, close - 1).trimmed();
}

// The key and value of a "key=value" line.
struct Entry {
    QString key;
    QString value;
};

std::optional<Entry> entry(const QString &lineText)
{
    const qsizetype eq = lineText.indexOf(u'=');
    if (eq < 0)
        return std::nullopt;
    return Entry{lineText.left(eq).trimmed(), lineText.mid(eq + 1).trimmed()};
}

QString withoutQuotes(const QString &value)
{
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') &&
        value.back() == value.front())
        return value.mid(1, value.size() - 2);
    return value;
}

bool holdsLineBreak(const QString &text)
{
    return text.contains(u'\n') || text.contains(u'\r');
}

const QByteArray kLineEnd = QByteArrayLiteral("\r\n");

// The value of every key a read can find: the keys of the first section of
// each name, the first line of each key, by their case-folded names.
using Index = QHash<QString, QHash<QString, QString>>;

Index indexOf(const QByteArray &bytes)
{
    Index index;
    QHash<QString, QString> *current = nullptr;
    for (const Line &line : splitLines(bytes)) {
        if (const auto name = sectionName(line.text)) {
            const QString folded = name->toCaseFolded();
            current = index.contains(folded) ? nullptr : &index[folded];
            continue;
        }
        if (!current)
            continue;
        if (const auto e = entry(line.text)) {
            const QString key = e->key.toCaseFolded();
            if (!current->contains(key))
                current->insert(key, withoutQuotes(e->value).left(ProfileFile::kMaxValueLength));
        }
    }
    return index;
}

// The file as last read or written by this program. A read costs one stat
// while the file keeps its stamp; the contents are read again when the
// stamp moves or while the file's last change is too recent for the stamp
// to be trusted.
struct Snapshot {
    QString path;
    FileStamp stamp;
    bool settled = false;
    QByteArray bytes;
    Index index;
    // The last value looked up in the index, by the names as the reader gave
    // them: a timer reads the same key again and again.
    struct Lookup {
        QString section, key, value;
    };
    std::optional<Lookup> lastLookup;
};

std::optional<Snapshot> &snapshot()
{
    static std::optional<Snapshot> kept;
    return kept;
}

int &contentReadCount()
{
    static int count = 0;
    return count;
}

enum class Load { Missing, Unreadable, Read };

// Whether an unchanged stamp may stand for unchanged contents. A write never
// trusts it: where stat answers from an attribute cache (FUSE, NFS) the
// stamp can lag behind a change made elsewhere, and a write from the kept
// bytes would undo that change.
enum class Stamp { Trusted, Ignored };

// Brings the snapshot up to the file at path. A missing file leaves no
// snapshot; so does one that cannot be read (a folder in its place, no
// permission).
Load load(const QString &path, Stamp trust)
{
    std::optional<Snapshot> &kept = snapshot();
    const std::optional<FileStamp> seen = FileStamp::of(path);
    if (!seen) {
        kept.reset();
        return Load::Missing;
    }
    if (trust == Stamp::Trusted && kept && kept->path == path && kept->settled &&
        kept->stamp == *seen)
        return Load::Read;

    const qint64 takenAt = FileStamp::now();
    QFile file(path);
    std::optional<FileStamp> stamp;
    if (seen->regular && file.open(QIODevice::ReadOnly))
        stamp = FileStamp::ofHandle(file.handle());
    if (!stamp) {
        kept.reset();
        return Load::Unreadable;
    }
    // The stamp is taken before the contents: a change made while they are
    // read moves the stamp past the one kept, so it is read at the next load.
    QByteArray bytes = file.readAll();
    ++contentReadCount();
    if (!kept || kept->path != path || kept->bytes != bytes)
        kept = Snapshot{path, {}, false, bytes, indexOf(bytes), {}};
    kept->stamp = *stamp;
    kept->settled = stamp->settled(takenAt);
    return Load::Read;
}

} // namespace

namespace ProfileFile {

QString readValue(const QString &filePath, const QString &section, const QString &key)
{
    if (load(filePath, Stamp::Trusted) != Load::Read)
        return QString();
    Snapshot &kept = *snapshot();
    if (kept.lastLookup && kept.lastLookup->section == section && kept.lastLookup->key == key)
        return kept.lastLookup->value;
    const auto s = kept.index.constFind(section.toCaseFolded());
    const QString value = s == kept.index.constEnd() ? QString() : s->value(key.toCaseFolded());
    kept.lastLookup = Snapshot::Lookup{section, key, value};
    return value;
}

bool writeValue(const QString &filePath, const QString &section, const QString &key,
                const QString &value)
{
    // A name with blanks around it would never be found again, since a read
    // drops them, and each write would add another line.
    if (holdsLineBreak(section) || holdsLineBreak(key) || holdsLineBreak(value) ||
        section != section.trimmed() || key != key.trimmed() || key.contains(u'=') ||
        key.startsWith(u'[') || section.contains(u']') || key.isEmpty())
        return false;

    QByteArray old;
    switch (load(filePath, Stamp::Ignored)) {
    case Load::Unreadable:
        return false; // never replace a file we could not read
    case Load::Read:
        old = snapshot()->bytes;
        break;
    case Load::Missing:
        break;
    }
    QList<Line> lines = splitLines(old);
    const QByteArray keyLine = Windows1252::fromUnicode(key + u'=' + value) + kLineEnd;

    qsizetype sectionLine = -1;
    for (qsizetype i = 0; i < lines.size() && sectionLine < 0; ++i)
        if (const auto name = sectionName(lines[i].text); name && sameName(*name, section))
            sectionLine = i;

    if (sectionLine < 0) {
        if (!old.isEmpty() && !endsLine(old))
            lines.last().raw += kLineEnd;
        lines.append({Windows1252::fromUnicode(u'[' + section + u']') + kLineEnd, QString()});
        lines.append({keyLine, QString()});
    } else {
        qsizetype lastFilled = sectionLine; // new keys go after the section's last line
        bool replaced = false;
        for (qsizetype i = sectionLine + 1; i < lines.size(); ++i) {
            if (sectionName(lines[i].text))
                break;
            if (const auto e = entry(lines[i].text); e && sameName(e->key, key)) {
                lines[i].raw = keyLine;
                replaced = true;
                break;
            }
            if (!lines[i].text.trimmed().isEmpty())
                lastFilled = i;
        }
        if (!replaced) {
            if (!endsLine(lines[lastFilled].raw))
                lines[lastFilled].raw += kLineEnd;
            lines.insert(lastFilled + 1, {keyLine, QString()});
        }
    }

    QByteArray bytes;
    for (const Line &line : lines)
        bytes += line.raw;

    const qint64 takenAt = FileStamp::now();
    if (!AtomicWrite::replace(filePath, bytes))
        return false;
    // What was written is what the file holds; its stamp, taken after the
    // rename, is that of a change made a moment ago, so the next reads check
    // the contents again until it has settled.
    if (const std::optional<FileStamp> stamp = FileStamp::of(filePath))
        snapshot() = Snapshot{filePath, *stamp, stamp->settled(takenAt), bytes, indexOf(bytes), {}};
    else
        snapshot().reset();
    return true;
}

int contentReads()
{
    return contentReadCount();
}

} // namespace ProfileFile
