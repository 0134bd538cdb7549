// Reading and writing large RTF documents: the time must grow linearly with
// the size (compare the per-byte figures of the sizes).
#include "platform/ui/RichTextBox.h"
#include "platform/ui/RtfReader.h"
#include "platform/ui/RtfWriter.h"

#include <QApplication>
#include <QTemporaryFile>
#include <QTextDocument>
#include <benchmark/benchmark.h>

namespace {

// A word-processor-like document of about the given number of paragraphs:
// runs of bold and italic, accents as \'hh and \uN, a picture now and then.
QByteArray sample(int paragraphs)
{
    QByteArray rtf =
        R"({\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fswiss Arial;}{\f1\froman Times New Roman;}})"
        R"({\colortbl;\red255\green0\blue0;})"
        "\r\n";
    for (int i = 0; i < paragraphs; ++i) {
        rtf += R"(\pard\qj\f0\fs20 La {\b nouvelle lune} et la {\i pleine lune} : l'\'e9t\'e9 )"
               R"({\cf1\f1\fs24 \u8364?25} quartier )";
        rtf += QByteArray::number(i);
        if (i % 100 == 0)
            rtf += R"({\pict\pngblip 89504e470d0a1a0a0000000d49484452})";
        rtf += "\\par\r\n";
    }
    rtf += "}";
    return rtf;
}

void readRtf(benchmark::State &state)
{
    const QByteArray rtf = sample(int(state.range(0)));
    for (auto _ : state) {
        QTextDocument doc;
        RtfReader::read(rtf, doc);
        benchmark::DoNotOptimize(doc.characterCount());
    }
    state.SetBytesProcessed(state.iterations() * rtf.size());
    state.counters["bytes"] = double(rtf.size());
}
BENCHMARK(readRtf)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

void writeRtf(benchmark::State &state)
{
    QTextDocument doc;
    RtfReader::read(sample(int(state.range(0))), doc);
    qint64 size = 0;
    for (auto _ : state) {
        const QByteArray rtf = RtfWriter::write(doc);
        size = rtf.size();
        benchmark::DoNotOptimize(rtf.data());
    }
    state.SetBytesProcessed(state.iterations() * size);
}
BENCHMARK(writeRtf)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

// Loading into the box and showing the start of the text.
void loadIntoBox(benchmark::State &state)
{
    QTemporaryFile file;
    file.open();
    file.write(sample(int(state.range(0))));
    file.flush();
    RichTextBox box;
    box.resize(670, 560);
    box.show();
    for (auto _ : state) {
        box.LoadFile(file.fileName());
        QApplication::processEvents();
    }
    state.SetBytesProcessed(state.iterations() * file.size());
}
BENCHMARK(loadIntoBox)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
