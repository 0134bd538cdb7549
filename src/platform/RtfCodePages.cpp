/*
 * Two short tables, searched from the start, lead from a font's character set to a code page and
 * from a code page to a decoder name.
 */
#include "platform/RtfCodePages.h"

#include <utility>

namespace RtfCodePages {

namespace {

constexpr std::pair<int, int> charsets[] = {
    {77, 10000}, {128, 932},  {129, 949},  {130, 1361}, {134, 936},  {136, 950},
    {161, 1253}, {162, 1254}, {163, 1258}, {177, 1255}, {178, 1256}, {186, 1257},
    {204, 1251}, {222, 874},  {238, 1250}, {254, 437},  {255, 850},
};

constexpr std::pair<int, const char *> names[] = {
    {932, "Shift_JIS"},   {936, "GBK"},    {949, "EUC-KR"}, {950, "Big5"},
    {10000, "macintosh"}, {437, "IBM437"}, {850, "IBM850"}, {65001, "UTF-8"},
};

} // namespace

int ofCharset(int charset)
{
    for (const auto &[set, codePage] : charsets) {
        if (set == charset)
            return codePage;
    }
    // Sets 0, 1 and 2 have no entry and end here, like any unknown number.
    return 0;
}

QByteArray decoderName(int codePage)
{
    for (const auto &[page, name] : names) {
        if (page == codePage)
            return name;
    }
    // Builds the name from the number: 1252 gives "windows-1252".
    return "windows-" + QByteArray::number(codePage);
}

} // namespace RtfCodePages
