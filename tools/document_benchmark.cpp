// Times the reading of generated documents of growing size into the document box, as the
// introduction command shows them, and fails when the time grows faster than the size.
//   document_benchmark [SMALLEST_KB]
// Each kind of document is read at 1, 2, 4 and 8 times the smallest size; the time taken
// for 8 times the size may be at most 8 times that for the smallest, with room for noise.
#include "platform/documentviewer.h"
#include "platform/rtf.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QTextStream>

#include <algorithm>
#include <ctime>
#include <functional>

namespace {

// Processor time, which other programs on the machine disturb less than the clock.
double seconds()
{
    return double(std::clock()) / CLOCKS_PER_SEC;
}

QByteArray formattingRuns(qsizetype size)
{
    QByteArray rtf = "{\\rtf1\\ansi ";
    for (int k = 0; rtf.size() < size; ++k)
        rtf += k % 2 ? "{\\b gras }" : "{\\i\\cf1 italique }";
    return rtf + "}";
}

QByteArray oneLongWord(qsizetype size)
{
    return "{\\rtf1 " + QByteArray(size, 'a') + "}";
}

QByteArray paragraphs(qsizetype size)
{
    QByteArray rtf = "{\\rtf1\\ansi ";
    while (rtf.size() < size)
        rtf += "Le magicien pose le paquet sur la table et demande \\'e0 un spectateur de couper.\\par ";
    return rtf + "}";
}

double timeToShow(const QByteArray& rtf)
{
    platform::DocumentViewer viewer;
    viewer.resize(626, 430);
    viewer.show();
    const double start = seconds();
    platform::fillDocument(rtf, *viewer.document());
    viewer.document()->documentLayout()->documentSize();
    QApplication::processEvents();
    return seconds() - start;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const qsizetype smallest = (argc > 1 ? QByteArray(argv[1]).toLongLong() : 128) * 1024;
    QTextStream out(stdout);

    struct Kind {
        const char* name;
        std::function<QByteArray(qsizetype)> make;
    };
    const Kind kinds[] = {
        {"formatting runs in one paragraph", formattingRuns},
        {"one word without a blank", oneLongWord},
        {"short paragraphs", paragraphs},
    };
    bool linear = true;
    for (const Kind& kind : kinds) {
        out << kind.name << ":\n";
        double first = 0, last = 0;
        for (int factor : {1, 2, 4, 8}) {
            const double taken = timeToShow(kind.make(smallest * factor));
            out << "  " << (smallest * factor / 1024) << " kB: " << taken << " s\n";
            out.flush();
            (factor == 1 ? first : last) = taken;
        }
        // Room for the noise of short times and of a busy machine.
        const bool ok = last <= 8 * 2 * std::max(first, 0.01);
        out << "  " << (ok ? "linear" : "GROWS FASTER THAN THE SIZE") << "\n";
        linear = linear && ok;
    }
    return linear ? 0 : 1;
}
