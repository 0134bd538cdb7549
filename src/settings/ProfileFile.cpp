#include "settings/ProfileFile.h"

#include "platform/Windows1252.h"

#include <QFile>
#include <QList>
#include <QSaveFile>

#include <optional>

namespace {

// One line of the file: its bytes as they stand, line end included, and its
// text without the line end.
struct Line {
    QByteArray raw;
    QString text;
};

QList<Line> splitLines(const QByteArray &bytes)
{
    QList<Line> lines;
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        end = end < 0 ? bytes.size() : end + 1;
        Line line;
        line.raw = bytes.mid(start, end - start);
        QByteArray content = line.raw;
        if (content.endsWith('\n'))
            content.chop(1);
        if (content.endsWith('\r'))
            content.chop(1);
        line.text = Windows1252::toUnicode(content);
        lines.append(line);
        start = end;
    }
    return lines;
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

} // namespace

namespace ProfileFile {

QString readValue(const QString &filePath, const QString &section, const QString &key)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const QList<Line> lines = splitLines(file.readAll());
    bool inSection = false;
    for (const Line &line : lines) {
        if (const auto name = sectionName(line.text)) {
            if (inSection)
                break; // only the first section of that name counts
            inSection = sameName(*name, section);
            continue;
        }
        if (!inSection)
            continue;
        if (const auto e = entry(line.text); e && sameName(e->key, key))
            return withoutQuotes(e->value).left(kMaxValueLength);
    }
    return QString();
}

bool writeValue(const QString &filePath, const QString &section, const QString &key,
                const QString &value)
{
    if (holdsLineBreak(section) || holdsLineBreak(key) || holdsLineBreak(value) ||
        key.contains(u'=') || section.contains(u']') || key.trimmed().isEmpty())
        return false;

    QByteArray old;
    {
        QFile file(filePath);
        if (file.exists()) {
            if (!file.open(QIODevice::ReadOnly))
                return false; // never replace a file we could not read
            old = file.readAll();
        }
    }
    QList<Line> lines = splitLines(old);
    const QByteArray keyLine = Windows1252::fromUnicode(key + u'=' + value) + kLineEnd;

    qsizetype sectionLine = -1;
    for (qsizetype i = 0; i < lines.size() && sectionLine < 0; ++i)
        if (const auto name = sectionName(lines[i].text); name && sameName(*name, section))
            sectionLine = i;

    if (sectionLine < 0) {
        if (!old.isEmpty() && !old.endsWith('\n'))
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
            if (!lines[lastFilled].raw.endsWith('\n'))
                lines[lastFilled].raw += kLineEnd;
            lines.insert(lastFilled + 1, {keyLine, QString()});
        }
    }

    QByteArray bytes;
    for (const Line &line : lines)
        bytes += line.raw;

    QSaveFile file(filePath);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace ProfileFile
