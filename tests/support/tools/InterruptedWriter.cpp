// Replaces the file named by its argument with FileSystemFaults'
// killedWriteBytes() through the program's writer, again and again until it
// is killed.
#include "platform/AtomicWrite.h"

#include <QByteArray>
#include <QFile>

int main(int argc, char *argv[])
{
    if (argc != 3)
        return 2;
    const QString path = QFile::decodeName(argv[1]);
    const QByteArray bytes(QByteArray(argv[2]).toLongLong(), 'x');
    for (;;)
        AtomicWrite::replace(path, bytes);
}
