#include "dice/des.h"
#include "app/randomdraw.h"
#include "dice/deajouer.h"
#include "platform/services.h"
#include <algorithm>
#include <array>
#include <vector>
#include <cmath>

namespace dice {

namespace {

struct Pip {
    double x;   // fractions of the die's width and height
    double y;
};

// Pip centres of each face, in drawing order.
const std::array<std::vector<Pip>, 6> kFaces = {{
    {{0.5, 0.5}},
    {{0.25, 0.25}, {0.75, 0.75}},
    {{0.25, 0.25}, {0.75, 0.75}, {0.5, 0.5}},
    {{0.25, 0.25}, {0.75, 0.25}, {0.25, 0.75}, {0.75, 0.75}},
    {{0.25, 0.25}, {0.75, 0.25}, {0.25, 0.75}, {0.75, 0.75}, {0.5, 0.5}},
    {{0.25, 0.25}, {0.75, 0.25}, {0.25, 0.5}, {0.75, 0.5}, {0.25, 0.75}, {0.75, 0.75}},
}};

constexpr int kPipRadius = 10;
const QColor kPipRing(255, 0, 0);

constexpr int kLauncherRest = 212;
constexpr int kLauncherPressed = 213;
constexpr int kLaunchFrame1 = 214;
constexpr int kLaunchFrame2 = 215;

// The running trick's hooks call this for the tricks played on rolled dice only.
bool lesDesRoulent(const Deajouer& fenetre, const QString& ecran)
{
    // A text page resets the page but may keep the trick screen's caption.
    if (!fenetre.titrepage.isEmpty())
        return false;
    return ecran.isEmpty() || fenetre.titrefenetre() == ecran;
}

// "dice2" -> 2, "Image3" -> 3; 0 for any other control.
int numeroDe(const QString& control, const QString& prefix)
{
    if (!control.startsWith(prefix) || control.size() != prefix.size() + 1)
        return 0;
    const int numero = control.back().digitValue();
    return numero >= 1 && numero <= 3 ? numero : 0;
}

void relacherLanceur(Deajouer& fenetre, int numero, int bouton)
{
    platform::ImageControl* image = lanceur(fenetre, numero);
    if (bouton == platform::LeftButton && fenetre.compteur3.toInt() == 0) {
        for (int bitmap : {kLaunchFrame1, kLaunchFrame2, kLauncherRest})
            image->setBitmap(bitmap);
        fenetre.imageEvent(QStringLiteral("dice%1").arg(numero), {app::MouseEvent::Click});
    } else if (bouton == platform::RightButton) {
        // The die leaves the game, and with it every launch until the next screen.
        platform::Surface* retire = de(fenetre, numero);
        retire->hide();
        retire->setEnabled(false);
        image->setEnabled(false);
        fenetre.compteur3 = QStringLiteral("1");
    }
}

} // namespace

platform::Surface* de(Deajouer& fenetre, int numero)
{
    switch (numero) {
    case 1: return fenetre.dice1;
    case 2: return fenetre.dice2;
    case 3: return fenetre.dice3;
    default: return nullptr;
    }
}

platform::ImageControl* lanceur(Deajouer& fenetre, int numero)
{
    switch (numero) {
    case 1: return fenetre.Image1;
    case 2: return fenetre.Image2;
    case 3: return fenetre.Image3;
    default: return nullptr;
    }
}

float& pointsDe(Deajouer& fenetre, int numero)
{
    switch (numero) {
    case 1: return fenetre.points.pointsde1;
    case 2: return fenetre.points.pointsde2;
    default: return fenetre.points.pointsde3;
    }
}

QColor couleurPoints(int numero)
{
    switch (numero) {
    case 1: return QColor(0, 0, 255);
    case 2: return QColor(255, 255, 0);
    default: return QColor(0, 255, 0);
    }
}

void dessinerde(Deajouer& fenetre, int numero, float valeur)
{
    platform::Surface* surface = de(fenetre, numero);
    if (!surface)
        return;
    surface->setDrawWidth(1);
    surface->setFillStyle(0);
    surface->setFillColor(couleurPoints(numero));
    const bool face = valeur >= 1 && valeur <= 6 && std::floor(valeur) == valeur;
    if (!face)
        return;
    surface->cls();
    for (const Pip& pip : kFaces[static_cast<int>(valeur) - 1])
        surface->circle(qRound(pip.x * surface->width()), qRound(pip.y * surface->height()), kPipRadius, kPipRing);
}

void lancerDe(Deajouer& fenetre, int numero)
{
    if (!de(fenetre, numero))
        return;
    const int valeur = app::tirerAuHasard(6);
    pointsDe(fenetre, numero) = static_cast<float>(valeur);
    dessinerde(fenetre, numero, static_cast<float>(valeur));
    fenetre.jouerSon(QStringLiteral("sound\\dice%1.WAV").arg(valeur));
}

void reactionDes(Deajouer& fenetre, const QString& control, const app::MouseEvent& event, const QString& ecran)
{
    if (const int numero = numeroDe(control, QStringLiteral("dice"))) {
        if (event.kind == app::MouseEvent::Click && lesDesRoulent(fenetre, ecran))
            lancerDe(fenetre, numero);
        return;
    }
    const int numero = numeroDe(control, QStringLiteral("Image"));
    if (!numero)
        return;
    if (event.kind == app::MouseEvent::Down)
        lanceur(fenetre, numero)->setBitmap(kLauncherPressed);
    else if (event.kind == app::MouseEvent::Up)
        relacherLanceur(fenetre, numero, event.button);
}

void montrerDes(Deajouer& fenetre, const std::vector<int>& numeros)
{
    for (int numero = 1; numero <= 3; ++numero) {
        const bool montre = std::find(numeros.begin(), numeros.end(), numero) != numeros.end();
        for (QWidget* control : {static_cast<QWidget*>(de(fenetre, numero)), static_cast<QWidget*>(lanceur(fenetre, numero))}) {
            control->setVisible(montre);
            control->setEnabled(montre);
        }
    }
}

void installerDesQuiRoulent(Deajouer& fenetre, int number, std::vector<int> numeros, const QString& ecran)
{
    Deajouer* f = &fenetre;
    fenetre.setTrickStart(number, [f, number, numeros = std::move(numeros)] {
        f->commonStart(number);
        montrerDes(*f, numeros);
    });
    platform::chainAfter(fenetre.trick(number).image, [f, ecran](const QString& control, const app::MouseEvent& event) {
        reactionDes(*f, control, event, ecran);
    });
}

} // namespace dice
