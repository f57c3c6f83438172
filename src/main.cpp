#include "app/program.h"
#include "art/bitmapart.h"
#include "app/windowstack.h"
#include "cards/cartes.h"
#include "dice/deajouer.h"
#include "misc/form2.h"
#include "numbers/calculet.h"
#include "numbers/chiffres.h"
#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    art::installBitmapArt();
    app::WindowStack& stack = app::WindowStack::instance();
    stack.setFactory(app::WindowId::Form2, [] { return std::make_unique<misc::Form2>(); });
    stack.setFactory(app::WindowId::Cartes, [] { return std::make_unique<cards::Cartes>(); });
    stack.setFactory(app::WindowId::Chiffres, [] { return std::make_unique<numbers::Chiffres>(); });
    stack.setFactory(app::WindowId::Deajouer, [] { return std::make_unique<dice::Deajouer>(); });
    stack.setFactory(app::WindowId::Calculet, [] { return std::make_unique<numbers::Calculet>(); });
    return app::runProgram(application);
}
