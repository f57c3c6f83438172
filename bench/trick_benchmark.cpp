// Times every trick start and every page of the four trick windows offscreen, as the
// magician reaches them from the menus, with the test doubles in place of the person
// (every box answered Cancel, timers still).
//   trick_benchmark [ROUNDS]
// Prints, for the starts and for the pages, the median of each over the rounds, the
// median of those medians, the slowest and every one over the reach, then the time of one whole pass (every start
// and page once), the first round, which includes preparing what is made on first use.
#include "art/bitmapart.h"
#include "support/windowharness.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include <algorithm>
#include <map>
#include <vector>

namespace {

using Samples = std::map<QString, std::vector<double>>;

constexpr double reachMs = 4;

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Milliseconds the command takes, with the events it posts.
double timed(const std::function<void()>& command, testsupport::WindowHarness& harness)
{
    QElapsedTimer clock;
    clock.start();
    command();
    harness.settle();
    return clock.nsecsElapsed() / 1e6;
}

// One pass over every trick start and every page; returns its length in milliseconds.
double onePass(Samples& starts, Samples& pages)
{
    QElapsedTimer clock;
    clock.start();
    for (app::WindowId id : {app::WindowId::Cartes, app::WindowId::Form2, app::WindowId::Chiffres,
                             app::WindowId::Deajouer}) {
        testsupport::WindowHarness harness;
        harness.services.dialogs.cancelUnscripted();
        app::FenetreTour* window = harness.open(id);
        const QString name = window->profile().name;
        for (const app::TrickInfo& row : *window->profile().tricks) {
            const QString trick = QStringLiteral("%1 N°%2").arg(name).arg(row.number);
            starts[trick].push_back(timed([&] { testsupport::startTrick(*window, row.number); }, harness));
            auto page = [&](const QString& item) {
                pages[trick + QLatin1Char(' ') + item].push_back(
                    timed([&] { window->click(item); }, harness));
            };
            for (int k = 1; k <= row.effectPages; ++k)
                page(QStringLiteral("EFFETPAGE%1").arg(k));
            for (int k = 1; k <= row.secretPages; ++k)
                page(QStringLiteral("SECRETPAGE%1").arg(k));
            if (row.bibliography)
                page(QStringLiteral("OPTIONSBIBLIO"));
        }
    }
    return clock.nsecsElapsed() / 1e6;
}

void report(QTextStream& out, const char* what, const Samples& samples)
{
    std::vector<double> medians;
    QString slowest;
    double slowestMedian = -1;
    for (const auto& [name, times] : samples) {
        medians.push_back(median(times));
        if (medians.back() > slowestMedian) {
            slowestMedian = medians.back();
            slowest = name;
        }
    }
    out << qSetRealNumberPrecision(3) << what << ": " << samples.size() << ", median "
        << median(medians) << " ms, slowest " << slowest << " " << slowestMedian
        << " ms (median over the rounds; reach 4 ms)\n";
    for (const auto& [name, times] : samples)
        if (median(times) >= reachMs)
            out << "  over the reach: " << name << " " << median(times) << " ms\n";
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", "1");
    qputenv("QT_FONT_DPI", "96");
    QApplication application(argc, argv);
    art::installBitmapArt();
    const int rounds = std::max(1, argc > 1 ? QByteArray(argv[1]).toInt() : 5);
    QTextStream out(stdout);

    Samples starts, pages;
    const double firstPass = onePass(starts, pages);
    for (int round = 1; round < rounds; ++round)
        onePass(starts, pages);
    report(out, "trick starts", starts);
    report(out, "pages", pages);
    out << "one pass over every start and page, the first: " << firstPass << " ms (reach 1000 ms)\n";
    return 0;
}
