#include "app/magneto.h"

#include "app/fenetretour.h"
#include "app/imagepage.h"
#include "app/hover.h"
#include <array>
#include <vector>

namespace app {

namespace {

bool soundIsOn(const FenetreTour& fenetre)
{
    return fenetre.compteurson == QLatin1String("0");
}

enum class LineColour { Ink, Red, Green };

// One line of a screen; column 0 prints a blank line where it stands.
struct Line {
    int column;
    const char* text;
    LineColour colour = LineColour::Ink;
};

constexpr Line kBlankLine = {0, ""};

void showScreen(FenetreTour& fenetre, const MagnetoSequence& sequence, int fontSize, const std::vector<Line>& lines)
{
    platform::Surface& panneau = *fenetre.imagepage;
    panneau.cls();
    panneau.setFontSize(fontSize);
    for (const Line& line : lines) {
        switch (line.colour) {
        case LineColour::Ink: panneau.setForeColor(sequence.ink); break;
        case LineColour::Red: panneau.setForeColor(QColor(255, 0, 0)); break;
        case LineColour::Green: panneau.setForeColor(QColor(0, 255, 0)); break;
        }
        if (line.column > 0)
            panneau.tab(line.column);
        panneau.print(QString::fromUtf8(line.text));
    }
}

void speak(FenetreTour& fenetre, const MagnetoSequence& sequence, const char* suffix)
{
    fenetre.playSound(sequence.voice + QLatin1String(suffix) + QLatin1String(".wav"));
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
void showInstruction(FenetreTour& fenetre, const MagnetoSequence& sequence, const Instruction& instruction,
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
    showScreen(fenetre, sequence, 14, lines);
    fenetre.compteurdejeu = QString::fromLatin1(instruction.next);
    speak(fenetre, sequence, instruction.voice);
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

void placeSpectator(FenetreTour& fenetre, int k)
{
    if (k < 0 || k >= int(magnetoGrid().size()))
        return;
    platform::Surface& page = *fenetre.page;
    page.setDrawWidth(4);
    for (int place = 0; place < int(magnetoGrid().size()); ++place)
        drawCardFrame(page, magnetoGrid()[std::size_t(place)].corner, place == k ? QColor(255, 255, 0) : page.backColor());
    fenetre.playSound(QStringLiteral("sound\\click.wav"));
    // "I" on the corners and the centre, "P" in the middle of a side: every move to a
    // neighbour changes it, which is what the instructions count on. The first
    // instruction freezes the letter of the place the spectator started from.
    if (fenetre.compteurdejeu == QLatin1String("0"))
        fenetre.compteur1 = (k / 3 + k % 3) % 2 == 0 ? QStringLiteral("I") : QStringLiteral("P");
}

void leavePlace(FenetreTour& fenetre, int k)
{
    if (k < 0 || k >= int(magnetoGrid().size()))
        return;
    platform::Surface& page = *fenetre.page;
    page.setDrawWidth(4);
    drawCardFrame(page, magnetoGrid()[std::size_t(k)].corner, page.backColor());
    fenetre.playSound(QStringLiteral("sound\\click.wav"));
}

void showMagnetoNormal(FenetreTour& fenetre)
{
    if (fenetre.stylepage == QLatin1String("BC"))
        fenetre.boutonson1->setBitmap(118);
    else if (fenetre.stylepage == QLatin1String("NO"))
        fenetre.boutonson1->setBitmap(120);
}

void showMagnetoLit(FenetreTour& fenetre)
{
    if (fenetre.stylepage == QLatin1String("BC"))
        fenetre.boutonson1->setBitmap(119);
    else if (fenetre.stylepage == QLatin1String("NO"))
        fenetre.boutonson1->setBitmap(121);
}

void installMagnetoFaces(FenetreTour& fenetre)
{
    FenetreTour* f = &fenetre;
    platform::MouseHandlers& souris = fenetre.boutonson1->mouse();
    platform::chainAfter(souris.mouseMove, [f](int, int, int, int) {
        writeStatus(*f, QStringLiteral("Magnéto"));
        showMagnetoLit(*f);
    });
    platform::chainAfter(souris.mouseUp, [f](int, int, int, int) { showMagnetoNormal(*f); });
}

void showMagnetoInvitation(FenetreTour& fenetre, const MagnetoSequence& sequence)
{
    showImagepage(fenetre, sequence.panel, 325, 10);
    platform::Surface& panneau = *fenetre.imagepage;
    panneau.setForeColor(sequence.ink);
    panneau.setFontName(QStringLiteral("Times New Roman"));
    panneau.setFontSize(16);
    panneau.cls();
    const QString lines[] = {QString(), QString(), QString(),
                              QStringLiteral("CLIQUEZ SUR "), QStringLiteral("L'ICÔNE MAGNETO"),
                              QStringLiteral("POUR CONNAÎTRE"), QStringLiteral("  LA SUITE")};
    for (const QString& line : lines) {
        panneau.tab(5);
        panneau.print(line);
    }

    const bool soundOn = soundIsOn(fenetre);
    fenetre.boutonson1->move(149, 388);
    fenetre.boutonson1->setEnabled(soundOn);
    fenetre.boutonson1->setVisible(soundOn);
    if (soundOn)
        fenetre.boutonson1->raise();
}

void nextInstruction(FenetreTour& fenetre, const MagnetoSequence& sequence)
{
    if (!soundIsOn(fenetre))
        return;
    fenetre.imagepage->setFontName(QStringLiteral("Times New Roman"));
    fenetre.imagepage->setForeColor(sequence.ink);
    QString& step = fenetre.compteurdejeu;
    // Every block whose step holds runs; a block only moves the step to one already
    // tested, so a press moves the sequence one step, except that the rules and the first
    // instruction share the first press after a place was chosen.
    if (step == QLatin1String("08")) {
        showScreen(fenetre, sequence, 14, conclusion(sequence));
        speak(fenetre, sequence, "08");
    }
    for (auto instruction = kInstructions.rbegin(); instruction != kInstructions.rend(); ++instruction)
        if (step == QLatin1String(instruction->step))
            showInstruction(fenetre, sequence, *instruction, false);
    if (step == QLatin1String("0")) {
        showScreen(fenetre, sequence, 10, kRules);
        speak(fenetre, sequence, "00");
    }
    if (step == QLatin1String("0") && fenetre.compteur1 == QLatin1String("I"))
        showInstruction(fenetre, sequence, kFirstFromOdd, false);
    if (step == QLatin1String("0") && fenetre.compteur1 == QLatin1String("P"))
        showInstruction(fenetre, sequence, kFirstFromEven, true);
}

} // namespace app
