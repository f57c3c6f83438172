// Times every trick start and every page of the four trick windows offscreen, as the
// magician reaches them from the menus, with the test doubles in place of the person
// (every box answered Cancel, timers still).
//   trick_benchmark [ROUNDS]
// The first round is the first use of everything (fonts, page files, pictures drawn for
// the first time) and is reported apart: its whole length, each window's first start and
// first page against that window's median, and the slowest first uses. The medians are
// over the later rounds. Last, the process's peak memory once the first window is open
// and after all the rounds.
#include "art/bitmapart.h"
#include "support/windowharness.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include <sys/resource.h>

#include <algorithm>
#include <map>
#include <vector>

namespace {

// Per item, in the order first reached: its window, its first-use time, its later times.
struct Item {
    QString window;
    double first = -1;
    std::vector<double> later;
};
using Samples = std::map<QString, Item>;

constexpr double reachMs = 4;
constexpr double firstUseReach = 4;   // times the window's median

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double peakMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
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

void record(Samples& samples, const QString& window, const QString& name, double ms)
{
    Item& item = samples[name];
    item.window = window;
    if (item.first < 0)
        item.first = ms;
    else
        item.later.push_back(ms);
}

struct FirstUses {
    std::map<QString, QString> firstStart, firstPage;   // window -> its first item
};

// One pass over every trick start and every page; returns its length in milliseconds.
double onePass(Samples& starts, Samples& pages, FirstUses& firsts)
{
    QElapsedTimer clock;
    clock.start();
    for (app::WindowId id : {app::WindowId::Form2, app::WindowId::Cartes, app::WindowId::Chiffres,
                             app::WindowId::Deajouer}) {
        testsupport::WindowHarness harness;
        harness.services.dialogs.cancelUnscripted();
        app::FenetreTour* window = harness.open(id);
        const QString name = window->profile().name;
        for (const app::TrickInfo& row : *window->profile().tricks) {
            const QString trick = QStringLiteral("%1 N°%2").arg(name).arg(row.number);
            record(starts, name, trick, timed([&] { testsupport::startTrick(*window, row.number); }, harness));
            firsts.firstStart.try_emplace(name, trick);
            auto page = [&](const QString& item) {
                const QString key = trick + QLatin1Char(' ') + item;
                record(pages, name, key, timed([&] { window->click(item); }, harness));
                firsts.firstPage.try_emplace(name, key);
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

// The medians of later rounds, overall and per window, the slowest, and what is over the reach.
std::map<QString, double> report(QTextStream& out, const char* what, const Samples& samples)
{
    std::vector<double> medians;
    std::map<QString, std::vector<double>> byWindow;
    QString slowest;
    double slowestMedian = -1;
    for (const auto& [name, item] : samples) {
        const double m = median(item.later);
        medians.push_back(m);
        byWindow[item.window].push_back(m);
        if (m > slowestMedian) {
            slowestMedian = m;
            slowest = name;
        }
    }
    out << qSetRealNumberPrecision(3) << what << ": " << samples.size() << ", median " << median(medians)
        << " ms, slowest " << slowest << " " << slowestMedian << " ms (medians of the later rounds; reach "
        << reachMs << " ms)\n";
    for (const auto& [name, item] : samples)
        if (median(item.later) >= reachMs)
            out << "  over the reach: " << name << " " << median(item.later) << " ms\n";
    std::map<QString, double> windowMedians;
    for (const auto& [window, values] : byWindow)
        windowMedians[window] = median(values);
    return windowMedians;
}

void reportFirstUses(QTextStream& out, const char* what, const Samples& samples,
                     const std::map<QString, QString>& firstOfWindow, const std::map<QString, double>& windowMedians)
{
    for (const auto& [window, name] : firstOfWindow) {
        const double first = samples.at(name).first;
        const double ratio = first / windowMedians.at(window);
        out << "  first " << what << " of " << window << ": " << name << " " << first << " ms, "
            << ratio << " x the window's median" << (ratio > firstUseReach ? " (over the reach of 4)" : "")
            << "\n";
    }
}

void reportSlowestFirstUses(QTextStream& out, const Samples& starts, const Samples& pages)
{
    std::vector<std::pair<double, QString>> firsts;
    for (const Samples* samples : {&starts, &pages})
        for (const auto& [name, item] : *samples)
            firsts.emplace_back(item.first, name);
    std::sort(firsts.rbegin(), firsts.rend());
    std::vector<double> all;
    for (const auto& [ms, name] : firsts)
        all.push_back(ms);
    out << "  first uses: median " << median(all) << " ms; the slowest:";
    for (std::size_t k = 0; k < std::min<std::size_t>(5, firsts.size()); ++k)
        out << " " << firsts[k].second << " " << firsts[k].first << " ms;";
    out << "\n";
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", "1");
    qputenv("QT_FONT_DPI", "96");
    QApplication application(argc, argv);
    art::installBitmapArt();
    const int rounds = std::max(2, argc > 1 ? QByteArray(argv[1]).toInt() : 5);
    QTextStream out(stdout);

    // The program's start as the benchmark sees it: its first window open and shown.
    double startPeak = 0;
    {
        testsupport::WindowHarness harness;
        harness.open(app::WindowId::Form2);
        harness.settle();
        startPeak = peakMiB();
    }

    Samples starts, pages;
    FirstUses firsts;
    const double firstPass = onePass(starts, pages, firsts);
    const double afterFirstPass = peakMiB();
    for (int round = 1; round < rounds; ++round)
        onePass(starts, pages, firsts);
    const auto startMedians = report(out, "trick starts", starts);
    const auto pageMedians = report(out, "pages", pages);
    out << "first use (the first round), one pass over every start and page: " << firstPass
        << " ms (reach 1000 ms)\n";
    reportFirstUses(out, "trick start", starts, firsts.firstStart, startMedians);
    reportFirstUses(out, "page", pages, firsts.firstPage, pageMedians);
    reportSlowestFirstUses(out, starts, pages);
    const double end = peakMiB();
    out << "peak memory: first window open " << startPeak << " MiB, after the first pass " << afterFirstPass
        << " MiB (" << afterFirstPass / startPeak << " x), after " << rounds << " passes " << end << " MiB ("
        << end / startPeak << " x; reach 1.5)\n";
    return 0;
}
