#include "cards/scriptsoui.h"
#include "platform/events.h"
#include "cards/cardevents.h"
#include "cards/cartes.h"
#include "cards/figures.h"
#include "cards/cardpointer.h"
#include "cards/scenes.h"
#include "platform/services.h"
#include "platform/programlocale.h"
#include <vector>

namespace cards {

namespace {

QString etat(int numero)
{
    return QStringLiteral("instruction %1").arg(numero);
}

QString dateDuJour()
{
    const platform::Services& services = platform::services();
    const QDate today = services.clock ? services.clock->today() : QDate::currentDate();
    return platform::shortDate(today);
}

void afficherEtape(Cartes& fenetre, const Etape& etape)
{
    platform::Surface& page = *fenetre.page;
    // The card images are controls over the page: they stay.
    page.cls();
    for (const Ligne& ligne : etape.lignes) {
        if (ligne.couleur != 0)
            page.setForeColor(QColor::fromRgb(ligne.couleur));
        if (ligne.taille != 0)
            page.setFontSize(ligne.taille);
        QString texte = QString::fromUtf8(ligne.texte);
        if (ligne.ajout == SuivieDeLaDate)
            texte += dateDuJour();
        page.printAt(10, ligne.y, texte);
    }
    if (etape.apres)
        etape.apres(fenetre);
}

void appuyerOui(Cartes& fenetre, const Script& script)
{
    platform::Surface& page = *fenetre.page;
    page.setFontName(QStringLiteral("Courier New"));
    page.setForeColor(QColor::fromRgb(texteScript));
    page.setFontSize(script.taille);
    // The normal face, even under the pointer.
    montrerBoutonOui(fenetre, boutonOui);
    fenetre.jouerSon(QStringLiteral("sound\\ring02.wav"));
    const int nombre = int(script.etapes.size());
    for (int k = nombre; k >= 1; --k) {
        if (fenetre.etattour == etat(k)) {
            afficherEtape(fenetre, script.etapes[std::size_t(k - 1)]);
            fenetre.etattour = etat(k + 1);
            break;
        }
    }
}

} // namespace

void installerScriptOui(Cartes& fenetre, int numero, const Script& script)
{
    Cartes* f = &fenetre;
    const Script* s = &script;
    app::TrickHooks& hooks = fenetre.trick(numero);
    platform::chainAfter(hooks.imagepage, [f, s, numero](const app::MouseEvent& event) {
        if (!f->onTrickScreen(numero))
            return;
        if (event.kind == app::MouseEvent::Down)
            appuyerOui(*f, *s);
        else if (event.kind == app::MouseEvent::Move)
            montrerBoutonOui(*f, boutonOuiAllume);
    });
    platform::chainAfter(hooks.imagepageKeyDown, [f, s, numero](int keyCode, int) {
        if (keyCode == 13 && f->onTrickScreen(numero))
            appuyerOui(*f, *s);
    });
    platform::chainAfter(hooks.page, [f, s, numero](const app::MouseEvent& event) {
        if (event.kind == app::MouseEvent::Move && f->onTrickScreen(numero))
            f->imagepage->setBitmap(boutonOui);
    });
}

} // namespace cards
