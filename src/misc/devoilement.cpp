#include "misc/devoilement.h"
#include "misc/form2.h"
#include <QCursor>

namespace misc {

namespace {

constexpr int attente = 7000;

} // namespace

void attendreLeDevoilement(Form2& fenetre)
{
    fenetre.compteurtimer1 = QStringLiteral("1");
    fenetre.Timer1->setInterval(attente);
    fenetre.Timer1->setEnabled(true);
}

// The later step is tested first, so that one tick moves one step.
void avancerLeDevoilement(Form2& fenetre, const std::function<void()>& devoiler)
{
    if (fenetre.compteurtimer1 == QLatin1String("2")) {
        fenetre.page->setPointer(QCursor(Qt::ArrowCursor));
        fenetre.compteurtimer1 = QStringLiteral("3");
        fenetre.Timer1->setInterval(999);
    }
    if (fenetre.compteurtimer1 == QLatin1String("1")) {
        fenetre.Timer1->setInterval(attente);
        devoiler();
        fenetre.compteurtimer1 = QStringLiteral("2");
    }
}

} // namespace misc
