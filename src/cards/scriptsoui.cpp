#include "cards/scriptsoui.h"
#include "platform/events.h"
#include "cards/cardevents.h"
#include "cards/cartes.h"
#include "cards/figures.h"
#include "cards/pointeurcartes.h"
#include "cards/scenes.h"
#include "platform/services.h"
#include "platform/programlocale.h"
#include <vector>

namespace cards {

namespace {

constexpr QRgb texteScript = qRgb(50, 50, 50);

enum Ajout { Rien, SuivieDeLaDate };

// One line of a screen, at x 10; a colour or size given here holds from this line on.
struct Ligne {
    int y;
    const char* texte;
    QRgb couleur = 0;   // 0: the colour stays
    int taille = 0;     // 0: the size stays
    Ajout ajout = Rien;
};

enum Apres { RienApres, JeuEtale84 };

struct Etape {
    std::vector<Ligne> lignes;
    Apres apres = RienApres;
};

// A script's steps: step k is shown by a press at "instruction k" and leads to
// "instruction k + 1"; the state after the last step has no screen.
struct Script {
    int numero;
    int taille;
    std::vector<Etape> etapes;
};

const std::vector<Script> scripts = {
    {84, 10, {
        {{  // "instruction 1"
            {100, "      Mes compliments, vous avez bien choisi...   "},
            {120, "   "},
            {140, "Vous avez remarqué qu'un jeu de cartes est sur la table.   "},
            {160, "Vous comme moi, nous avons des préférences ainsi que des attirances   "},
            {180, "naturelles. Tenez, notre ami le magicien, quand il voit passer   "},
            {200, "une jolie blonde, il se sent soudainement attiré...   "},
            {220, "Savez-vous qu'il existe une étroite relation entre vous et un jeu "},
            {240, "de cartes. Vous voulez en savoir plus ? "},
        }},
        {{  // "instruction 2"
            {100, "L'expérience que je vous propose est très étrange.  "},
            {120, "Vous allez tout d'abord faire le vide en vous.   "},
            {140, "   "},
            {160, "Si vous vous sentez relaxé(e), nous allons pouvoir commencer. "},
            {180, "Vous allez simplement penser très fort à une carte de votre choix.   "},
            {200, "   "},
            {220, "       Maintenant, ne changez plus d'avis. "},
        }},
        {{  // "instruction 3"
            {140, "Repérez où se trouve votre carte mentale dans le jeu virtuel "},
            {160, "ensuite posez votre doigt dessus pour que tout le monde voit   "},
            {180, "votre carte car elle est à l'écran.   "},
        }, JeuEtale84},
        {{  // "instruction 4"
            {140, "Votre carte est donc celle-ci... Fantastique et génial!   "},
            {160, "Monsieur le magicien, à vous de jouer. Sortez le jeu de sa boite  "},
            {180, "et montrez que la carte choisie s'est retournée dans le jeu. "},
            {200, "Merci d'avoir collaboré. Entre nous il y a vraiment des affinités.  "},
        }},
    }},
    {91, 12, {
        {{  // "instruction 1"
            {100, "INSTRUCTION POUR LE MAGICIEN.         "},
            {120, "   "},
            {140, "Veuillez prendre un jeu de cartes et le mélanger.   "},
            {160, "   "},
            {180, "Invitez un spectateur à choisir une carte. "},
        }},
        {{  // "instruction 2"
            {100, "INSTRUCTION POUR LA PERSONNE         "},
            {120, "   "},
            {140, "Vous devez montrer votre carte à des personnes de confiance.   "},
            {160, "   "},
            {180, "Veuillez replacer votre carte sur le jeu et   "},
            {200, "couper en complétant la coupe.   "},
            {220, "Retournez le jeu et refaites plusieurs coupes. "},
        }},
        {{  // "instruction 3"
            {100, "INSTRUCTION POUR LE MAGICIEN         "},
            {120, "   "},
            {140, "Au lieu de laisser le spectateur faire tout le travail,     "},
            {160, "vous pouvez aussi couper puis mélanger le jeu.  "},
        }},
        {{  // "instruction 4"
            {100, "INSTRUCTION POUR LA PERSONNE        "},
            {120, "   "},
            {140, "Si j'ai bon souvenir ce n'est pas votre premier tour  "},
            {160, "de brivane auquel vous participez. De toute manière j'ai   "},
            {180, "confiance en vous. Vous êtes très sympathique et souriant.    "},
            {200, "Aussi, comme aujourd'hui, nous sommes le ", 0, 0, SuivieDeLaDate},
            {220, "vous allez m'aider. "},
        }},
        {{  // "instruction 5"
            {100, "INSTRUCTION POUR LA PERSONNE         "},
            {120, "   "},
            {140, "Pouvez-vous jeter un oeil sur la dernière carte du jeu et    "},
            {160, "m'annoncer à voix forte sa valeur. Attention! un valet = 11,  "},
            {180, "une dame = 12 et un roi = 13. "},
        }},
        {{  // "instruction 6"
            {100, "INSTRUCTION POUR LA PERSONNE         "},
            {120, "   "},
            {140, "Pouvez-vous répéter car je n'ai pas bien entendu ?   "},
        }},
        {{  // "instruction 7"
            {100, "INSTRUCTION POUR LA PERSONNE         "},
            {120, "   "},
            {140, "Inutile de crier, je ne suis pas sourd comme un pot.   "},
            {160, "   "},
            {180, "Résumons. Vous avez choisi une carte. Le jeu a été mélangé "},
            {200, "puis coupé à plusieurs reprises. Maintenant, je vous invite   "},
            {220, "à distribuer sur la table autant de cartes que le chiffre "},
            {240, "que vous venez d'annoncer.  "},
        }},
        {{  // "instruction 8"
            {100, "INSTRUCTION POUR LA PERSONNE         "},
            {120, "   "},
            {140, "Résumons. En principe, si mon évaluation est bonne,    "},
            {160, "la dernière distribuée sera votre carte.  "},
            {180, "J'en ai l'intime conviction.  "},
            {200, "   "},
            {220, "Pouvez-vous confirmer ? "},
        }},
    }},
    {93, 12, {
        {{  // "instruction 1"
            {100, "INSTRUCTION POUR LE MAGICIEN   "},
            {120, "   "},
            {140, "Veuillez replacer les 6 cartes dans le jeu et mélanger.   "},
            {160, "Maintenant confiez le jeu au spectateur.   "},
        }},
        {{  // "instruction 2"
            {100, "INSTRUCTION POUR LA PERSONNE   "},
            {120, "   "},
            {140, "Vous allez épeler de tête le nom de votre carte et    "},
            {160, "pour chaque lettre je vous demande de poser une carte    "},
            {180, "sur la table.   "},
        }},
        {{  // "instruction 3"
            {100, "INSTRUCTION POUR LA PERSONNE  "},
            {120, "   "},
            {140, "Veuillez prendre en main, sans la regarder,     "},
            {160, "la dernière carte que vous venez de poser sur la table.   "},
            {180, "Vous êtes excellent.   "},
            {200, "Veuillez nommer votre carte à voix haute. Merci.    "},
        }},
        {{  // "instruction 4"
            {100, "INSTRUCTION POUR LA PERSONNE   "},
            {120, "   "},
            {140, "Veuillez regarder la carte que vous tenez dans    "},
            {160, "votre main. C'est bien votre carte, vous confirmez.    "},
            {180, "Merci d'avoir participé.   "},
            {200, "Vous êtes une personne très sympathique.   "},
        }},
    }},
    {116, 11, {
        {{  // "instruction 1"
            {100, "INSTRUCTION POUR LA PERSONNE   "},
            {120, "   "},
            {140, "Vous venez de penser mentalement à une destination.  "},
            {160, "Veuillez prendre le petit paquet de cartes que vous tend notre   "},
            {180, "ami le magicien. Vérifiez qu'il n'y a pas d'anomalies et mélangez   "},
            {200, "énergiquement vos cartes.    "},
            {220, "Vous allez, maintenant, distribuer les cartes sur la table en    "},
            {240, "épelant le nom du pays de votre destination de rêve.    "},
            {260, "Une carte distribuée pour une lettre épelée.    "},
            {280, "Veuillez empiler les cartes au fur à mesure. Merci.   "},
        }},
        {{  // "instruction 2"
            {100, "INSTRUCTION POUR LA PERSONNE   "},
            {120, "   "},
            {140, "Parfait! Mettez ce paquet de cartes distribuées à l'écart,   "},
            {160, "nous n'en avons plus besoin. Mettez-les dans leur boite. Merci.   "},
        }},
        {{  // "instruction 3"
            {100, "INSTRUCTION POUR LA PERSONNE  "},
            {120, "   "},
            {140, "A nouveau, distribuez les cartes de votre paquet en épelant la ville     "},
            {160, "de votre destination de rêve. Une carte distribuée pour une lettre   "},
            {180, "épelée de la ville pensée. Empilez les cartes distribuées au fur à    "},
            {200, "mesure. Quand votre travail sera achevé, prenez discrétement     "},
            {220, "connaissance de la carte suivante.   "},
            {240, "Cette carte représentera l'hôtel dans lequel vous descendrez lorsque    "},
            {260, "vous arriverez dans la ville de votre pays de destination.    "},
        }},
        {{  // "instruction 4"
            {100, "INSTRUCTION POUR LA PERSONNE   "},
            {120, "   "},
            {140, "Replacez le petit paquet de cartes distribuées sur le reste de   "},
            {160, "votre jeu. Puis, posez votre jeu devant moi sur la table.   "},
        }},
        {{  // "instruction 5"
            {100, "INSTRUCTION POUR LE MAGICIEN  "},
            {120, "   "},
            {140, "Monsieur le magicien, au lieu de vous assoupir, poser la souris   "},
            {160, "de l'ordinateur sur le jeu et donner-lui quelques mouvements    "},
            {180, "elliptiques cadencés à environ 41 khz. Vous avez, je crois,    "},
            {200, "l'habitude.   "},
        }},
        {{  // "instruction 6"
            {100, "INSTRUCTION POUR LA PERSONNE   "},
            {120, "   "},
            {140, "Parfait, parfait, laissez-moi réfléchir quelques instants....    "},
            {160, "Je crois avoir fait pour vous une réservation étonnante.   "},
        }},
        {{  // "instruction 7"
            {100, "INSTRUCTION POUR LA PERSONNE   "},
            {120, "   "},
            {140, "Reprenez votre petit paquet en main et épeler la formule   "},
            {160, "       RESERVATION MAGIQUE   ", qRgb(250, 50, 50), 18},
            {200, "en passant sous le paquet une carte pour chaque lettre épelée.    ", texteScript, 11},
            {220, "M'avez-vous bien compris... Alors faites ce que je vous demande    "},
            {240, "calmement, puis arrêtez-vous.   "},
        }},
        {{  // "instruction 8"
            {100, "INSTRUCTION POUR LA PERSONNE   "},
            {120, "   "},
            {140, "Vous avez bien suivi mes instructions, le moment est venu pour vous    "},
            {160, "d'annoncer le nom de votre hôtel (la carte que vous aviez identifiée   "},
            {180, "comme etant le nom de votre hôtel).   "},
            {200, "Comme je suis en mesure de vous révéler dans quel hôtel vous    "},
            {220, "descendrez parce que je l'avais prévu, il vous suffit de retournez    "},
            {240, "la première carte du jeu.   "},
        }},
        {{  // "instruction 9"
            {100, "INSTRUCTION POUR LA PERSONNE   "},
            {120, "   "},
            {140, "Vous constatez que je me trompe que très rarement.    "},
            {160, "Merci d'avoir participé et bon voyage.    "},
            {180, "   "},
            {200, "La prochaine fois, secouez un peu moins la souris,    "},
            {220, "vous m'avez donné mal de tête...    "},
        }},
    }},
    {117, 11, {
        {{  // "instruction 1"
            {100, "INSTRUCTION POUR LA PERSONNE   "},
            {120, "   "},
            {140, "   "},
            {160, "Veuillez sortir du jeu dix cartes et mélangez les... Maintenant,  "},
            {180, "distribuez vos cartes en trois piles de trois cartes chacune, en    "},
            {200, "allant de la gauche vers la droite et conservez la dixième en main.   "},
            {220, "   "},
            {240, "Prenez connaissance de cette carte pour vous en souvenir.   "},
            {260, "(Exemple : NEUF de CARREAU).   "},
            {280, "Placez cette carte sur le paquet du milieu. "},
        }},
        {{  // "instruction 2"
            {100, "INSTRUCTION POUR LA PERSONNE   "},
            {120, "   "},
            {140, "Prenez le paquet de gauche (3 cartes) et mettez-le sur le paquet   "},
            {160, "du milieu (4 cartes).  Prenez ce nouveau paquet (7 cartes) et  "},
            {180, "mettez-le sur le paquet de droite (3 cartes), puis prenez le paquet   "},
            {200, "(dix cartes) en main.   "},
        }},
        {{  // "instruction 3"
            {100, "INSTRUCTION POUR LA PERSONNE  "},
            {120, "   "},
            {140, "Distribuez une par une les cartes en une pile tout en épelant      "},
            {160, "secrètement la famille de votre carte (CARREAU dans notre exemple).    "},
            {180, "Une carte pour chaque lettre. A moins que vous souhaitiez tricher    "},
            {200, "et épeler une famille différente (COEUR, PIQUE ou TREFLE).    "},
            {220, "Mettez le reste du paquet sur la pile et reprenez les cartes en main.   "},
            {240, "Distribuez une par une les cartes en une pile tout en épelant    "},
            {260, "secrètement la couleur de votre carte (ROUGE dans notre exemple).    "},
            {280, "Une carte pour chaque lettre. Vous pouvez tricher en épelant NOIRE.   "},
        }},
        {{  // "instruction 4"
            {100, "INSTRUCTION POUR LA PERSONNE   "},
            {120, "   "},
            {140, "Mettez le reste du paquet sur la pile et reprenez les cartes en main.   "},
            {160, "Distribuez une par une les cartes en une pile tout en épelant    "},
            {180, "secrètement la valeur de votre carte (NEUF dans notre exemple).    "},
            {200, "Une carte pour chaque lettre. Vous pouvez tricher en épelant une    "},
            {220, "autre valeur.   "},
            {240, "Mettez le reste du paquet sur la pile et reprenez les cartes en main.   "},
        }},
        {{  // "instruction 5"
            {100, "INSTRUCTION POUR LA PERSONNE   "},
            {120, "   "},
            {140, "Distribuez une par une les cartes en une pile tout en épelant    "},
            {160, "ouvertement le mot   "},
            {160, "                   TRICHERIE   ", qRgb(250, 0, 0)},
            {160, "                             Une carte pour chaque lettre du mot.   ", texteScript},
        }},
        {{  // "instruction 6"
            {100, "INSTRUCTION POUR LA PERSONNE   "},
            {120, "   "},
            {140, "   "},
            {160, "Maintenant, retournez la première carte du paquet...     "},
            {180, "           C'est votre carte!   "},
        }},
    }},};

// N°84's virtual deck: two rows, each card partly covering the one laid before it.
const CardLayout jeuEtale84 = {
    {"card3c", 37, 10}, {"card10d", 54, 10}, {"card2s", 69, 10}, {"cardqh", 86, 10},
    {"card5c", 99, 10}, {"card7h", 114, 10}, {"cardas", 128, 10}, {"card9c", 145, 10},
    {"card8d", 160, 10}, {"cardjs", 173, 10}, {"card4h", 184, 10}, {"cardkc", 200, 10},
    {"cardad", 212, 10}, {"cardqd", 226, 10}, {"card7c", 238, 10}, {"card10h", 253, 10},
    {"card4s", 266, 10}, {"card5d", 281, 10}, {"cardkh", 295, 10}, {"card3s", 306, 10},
    {"cardjd", 322, 10}, {"card9s", 334, 10}, {"card2h", 348, 10}, {"card8c", 366, 10},
    {"cardah", 381, 10}, {"card7s", 394, 10},
    {"card6c", 36, 270}, {"card8h", 52, 270}, {"cardks", 65, 270}, {"card5s", 77, 270},
    {"card6h", 91, 270}, {"cardqc", 105, 270}, {"card8s", 117, 270}, {"card3d", 131, 270},
    {"card7d", 145, 270}, {"card10s", 159, 270}, {"cardjh", 173, 270}, {"card2c", 185, 270},
    {"card9d", 201, 270}, {"card4c", 214, 270}, {"card3h", 229, 270}, {"card10c", 244, 270},
    {"card4d", 259, 270}, {"card5h", 272, 270}, {"cardjc", 287, 270}, {"card9h", 299, 270},
    {"card2d", 314, 270}, {"cardac", 327, 270}, {"cardkd", 342, 270}, {"card6s", 354, 270},
    {"card6d", 367, 270}, {"cardqs", 380, 270},
};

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
    if (etape.apres == JeuEtale84)
        poserCartes(fenetre, jeuEtale84, Face::Up, Stacking::ToFront);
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

void installerScript(Cartes& fenetre, const Script& script)
{
    Cartes* f = &fenetre;
    const Script* s = &script;
    app::TrickHooks& hooks = fenetre.trick(script.numero);
    platform::chainAfter(hooks.imagepage, [f, s](const app::MouseEvent& event) {
        if (!f->onTrickScreen(s->numero))
            return;
        if (event.kind == app::MouseEvent::Down)
            appuyerOui(*f, *s);
        else if (event.kind == app::MouseEvent::Move)
            montrerBoutonOui(*f, boutonOuiAllume);
    });
    platform::chainAfter(hooks.imagepageKeyDown, [f, s](int keyCode, int) {
        if (keyCode == 13 && f->onTrickScreen(s->numero))
            appuyerOui(*f, *s);
    });
    platform::chainAfter(hooks.page, [f, s](const app::MouseEvent& event) {
        if (event.kind == app::MouseEvent::Move && f->onTrickScreen(s->numero))
            f->imagepage->setBitmap(boutonOui);
    });
}

} // namespace

void installerScriptsOui(Cartes& fenetre)
{
    for (const Script& script : scripts)
        installerScript(fenetre, script);
}

} // namespace cards
