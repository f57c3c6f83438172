#include "app/magneto.h"

#include "app/fenetretour.h"
#include "app/imagepage.h"
#include "app/hover.h"
#include "platform/controls.h"
#include "platform/events.h"
#include <array>
#include <vector>

namespace app {

namespace {

bool soundIsOn(const FenetreTour& window)
{
    return window.compteurson == QLatin1String("0");
}

enum class LineColour { Ink, Red, Green };

// One line of a screen; column 0 prints a blank line where it stands.
struct Line {
    int column;
    const char* text;
    LineColour colour = LineColour::Ink;
};

constexpr Line kBlankLine = {0, ""};

void showScreen(FenetreTour& window, const MagnetoSequence& sequence, int fontSize, const std::vector<Line>& lines)
{
    platform::Surface& panel = *window.imagepage;
    panel.cls();
    panel.setFontSize(fontSize);
    for (const Line& line : lines) {
        switch (line.colour) {
        case LineColour::Ink: panel.setForeColor(sequence.ink); break;
        case LineColour::Red: panel.setForeColor(QColor(255, 0, 0)); break;
        case LineColour::Green: panel.setForeColor(QColor(0, 255, 0)); break;
        }
        if (line.column > 0)
            panel.tab(line.column);
        panel.print(QString::fromUtf8(line.text));
    }
}

void speak(FenetreTour& window, const MagnetoSequence& sequence, const char* suffix)
{
    window.playSound(sequence.voice + QLatin1String(suffix) + QLatin1String(".wav"));
}

const std::vector<Line> kRules = {
    kBlankLine,
    {10, "Règles à observer"},
    kBlankLine,
    {8, "Vous pouvez déplacer le curseur de   "},
    {8, "souris de carte en carte selon les "},
    {8, "directives fournies par l'ordinateur. "},
    kBlankLine,
    {8, "En aucun cas, vous ne devez vous "},
    {8, "déplacer en diagonale et il est  "},
    {8, "interdit de passer par-dessus une  "},
    {8, "carte éliminée. A part ces   "},
    {8, "restrictions, vous pouvez vous  "},
    {8, "déplacer de gauche à droite, de"},
    {8, "haut en bas et inversement  "},
    {8, "selon votre fantaisie."},
    kBlankLine,
    {8, "Maintenant que tout est clair, "},
    {8, "veuillez vous placer librement"},
    {8, "sur l'une des cartes et cliquer", LineColour::Red},
    {8, "dessus pour initialiser le tour.", LineColour::Red},
    kBlankLine,
    {8, "CLIQUEZ SUR L'ICONE"},
    {8, "   MAGNETO POUR "},
    {8, " CONNAITRE LA SUITE."},
};

std::vector<Line> conclusion(const MagnetoSequence& sequence)
{
    return {
        kBlankLine,
        {10, "CONCLUSION :"},
        kBlankLine,
        {8, "Si tout va bien et "},
        {8, "c'est le cas,"},
        {8, "la seule carte qui "},
        {8, "reste est "},
        kBlankLine,
        {8, sequence.lastCard, LineColour::Green},
        kBlankLine,
        {8, "Merci pour votre  "},
        {8, "participation. "},
        {8, "Et bravo!"},
    };
}

// One recorded instruction: the step it is pressed at, its lines, where it leads, and the
// end of its voice's name.
struct Instruction {
    const char* step;
    const char* move;
    const char* removal;
    const char* next;
    const char* voice;
};

// The first instruction, by the place the spectator starts from: odd ("I") or even ("P").
const Instruction kFirstFromOdd = {"0", "Déplacez-vous une fois... ", "Eliminez la carte N° 9.", "01", "I0"};
const Instruction kFirstFromEven = {"0", "Vous avez bien commencé.", "Eliminez la carte N° 9.", "01", "P0"};

// Numbers 9, 1, 7, 6, 4, 2, 8 and 3 go, so that number 5 is left: every move changes the
// parity of the place, and each named card is one the spectator cannot stand on then.
const std::array<Instruction, 7> kInstructions = {{
    {"01", "Déplacez-vous 4 fois...", "Eliminez la carte N° 1", "02", "01"},
    {"02", "Déplacez-vous 5 fois...", "Eliminez la carte N° 7", "03", "02"},
    {"03", "Déplacez-vous 3 fois...", "Eliminez la carte N° 6 ", "04", "03"},
    {"04", "Déplacez-vous 1 fois...", "Eliminez la carte N° 4", "05", "04"},
    {"05", "Déplacez-vous 2 fois...", "Eliminez la carte N° 2 ", "06", "05"},
    {"06", "Déplacez-vous 5 fois...", "Eliminez la carte N° 8", "07", "06"},
    {"07", "Déplacez-vous 2 fois...", "Eliminez la carte N° 3 ", "08", "07"},
}};

// The even start's screen stands one line higher and keeps one blank line less before
// the invitation.
void showInstruction(FenetreTour& window, const MagnetoSequence& sequence, const Instruction& instruction,
                         bool evenStart)
{
    std::vector<Line> lines;
    if (!evenStart)
        lines.push_back(kBlankLine);
    lines.insert(lines.end(), {
        {10, "INSTRUCTIONS :"},
        kBlankLine,
        {8, instruction.move, LineColour::Red},
        {8, instruction.removal},
        {8, "car vous n'êtes pas dessus."},
        kBlankLine,
        kBlankLine,
    });
    if (!evenStart)
        lines.push_back(kBlankLine);
    lines.insert(lines.end(), {
        {8, "CLIQUEZ SUR L'ICONE"},
        {8, "   MAGNETO POUR "},
        {8, " CONNAITRE LA SUITE."},
    });
    showScreen(window, sequence, 14, lines);
    window.compteurdejeu = QString::fromLatin1(instruction.next);
    speak(window, sequence, instruction.voice);
}

// A frame lies 5 pixels outside its 71 x 96 picture; its inside is never painted, whatever
// fill an earlier screen left.
void drawCardFrame(platform::Surface& page, QPoint corner, const QColor& colour)
{
    page.setFillStyle(1);
    page.box(corner.x() - 5, corner.y() - 5, corner.x() + 71 + 5, corner.y() + 96 + 5, colour);
}

} // namespace

const std::array<MagnetoPlace, 9>& magnetoGrid()
{
    static const std::array<MagnetoPlace, 9> grid = {{
        {"cardjs", {20, 20}},
        {"cardkh", {111, 20}},
        {"cardqd", {202, 20}},
        {"cardqh", {20, 136}},
        {"cardjd", {111, 136}},
        {"cardkc", {202, 136}},
        {"cardks", {20, 252}},
        {"cardqs", {111, 252}},
        {"cardjh", {202, 252}},
    }};
    return grid;
}

int magnetoPlaceOf(const QString& image)
{
    for (std::size_t k = 0; k < magnetoGrid().size(); ++k)
        if (image == QLatin1String(magnetoGrid()[k].image))
            return int(k);
    return -1;
}

void placeSpectator(FenetreTour& window, int k)
{
    if (k < 0 || k >= int(magnetoGrid().size()))
        return;
    platform::Surface& page = *window.page;
    page.setDrawWidth(4);
    for (int place = 0; place < int(magnetoGrid().size()); ++place)
        drawCardFrame(page, magnetoGrid()[std::size_t(place)].corner, place == k ? QColor(255, 255, 0) : page.backColor());
    window.playSound(QStringLiteral("sound\\click.wav"));
    // "I" on the corners and the centre, "P" in the middle of a side: every move to a
    // neighbour changes it, which is what the instructions count on. The first
    // instruction freezes the letter of the place the spectator started from.
    if (window.compteurdejeu == QLatin1String("0"))
        window.compteur1 = (k / 3 + k % 3) % 2 == 0 ? QStringLiteral("I") : QStringLiteral("P");
}

void leavePlace(FenetreTour& window, int k)
{
    if (k < 0 || k >= int(magnetoGrid().size()))
        return;
    platform::Surface& page = *window.page;
    page.setDrawWidth(4);
    drawCardFrame(page, magnetoGrid()[std::size_t(k)].corner, page.backColor());
    window.playSound(QStringLiteral("sound\\click.wav"));
}

void showMagnetoNormal(FenetreTour& window)
{
    if (window.stylepage == QLatin1String("BC"))
        window.boutonson1->setBitmap(118);
    else if (window.stylepage == QLatin1String("NO"))
        window.boutonson1->setBitmap(120);
}

void showMagnetoLit(FenetreTour& window)
{
    if (window.stylepage == QLatin1String("BC"))
        window.boutonson1->setBitmap(119);
    else if (window.stylepage == QLatin1String("NO"))
        window.boutonson1->setBitmap(121);
}

void installMagnetoFaces(FenetreTour& window)
{
    FenetreTour* f = &window;
    platform::MouseHandlers& souris = window.boutonson1->mouse();
    platform::chainAfter(souris.mouseMove, [f](int, int, int, int) {
        writeStatus(*f, QStringLiteral("Magnéto"));
        showMagnetoLit(*f);
    });
    platform::chainAfter(souris.mouseUp, [f](int, int, int, int) { showMagnetoNormal(*f); });
}

void showMagnetoInvitation(FenetreTour& window, const MagnetoSequence& sequence)
{
    showImagepage(window, sequence.panel, 325, 10);
    platform::Surface& panel = *window.imagepage;
    panel.setForeColor(sequence.ink);
    panel.setFontName(QStringLiteral("Times New Roman"));
    panel.setFontSize(16);
    panel.cls();
    const QString lines[] = {QString(), QString(), QString(),
                              QStringLiteral("CLIQUEZ SUR "), QStringLiteral("L'ICÔNE MAGNETO"),
                              QStringLiteral("POUR CONNAÎTRE"), QStringLiteral("  LA SUITE")};
    for (const QString& line : lines) {
        panel.tab(5);
        panel.print(line);
    }

    const bool soundOn = soundIsOn(window);
    window.boutonson1->move(149, 388);
    window.boutonson1->setEnabled(soundOn);
    window.boutonson1->setVisible(soundOn);
    if (soundOn)
        window.boutonson1->raise();
}

void addMagnetoButton(FenetreTour& window, int number, const MagnetoSequence& sequence)
{
    TrickHooks& hooks = window.trick(number);
    platform::chainAfter(hooks.boutonson1, [&window, &sequence](const MouseEvent& event) {
        if (event.kind == MouseEvent::Down)
            nextInstruction(window, sequence);
    });
    addDoubleClicks(hooks, [](const QString& control) { return control == QLatin1String("boutonson1"); });
}

void nextInstruction(FenetreTour& window, const MagnetoSequence& sequence)
{
    if (!soundIsOn(window))
        return;
    window.imagepage->setFontName(QStringLiteral("Times New Roman"));
    window.imagepage->setForeColor(sequence.ink);
    QString& step = window.compteurdejeu;
    // Every block whose step holds runs; a block only moves the step to one already
    // tested, so a press moves the sequence one step, except that the rules and the first
    // instruction share the first press after a place was chosen.
    if (step == QLatin1String("08")) {
        showScreen(window, sequence, 14, conclusion(sequence));
        speak(window, sequence, "08");
    }
    for (auto instruction = kInstructions.rbegin(); instruction != kInstructions.rend(); ++instruction)
        if (step == QLatin1String(instruction->step))
            showInstruction(window, sequence, *instruction, false);
    if (step == QLatin1String("0")) {
        showScreen(window, sequence, 10, kRules);
        speak(window, sequence, "00");
    }
    if (step == QLatin1String("0") && window.compteur1 == QLatin1String("I"))
        showInstruction(window, sequence, kFirstFromOdd, false);
    if (step == QLatin1String("0") && window.compteur1 == QLatin1String("P"))
        showInstruction(window, sequence, kFirstFromEven, true);
}

} // namespace app
