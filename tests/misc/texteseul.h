#pragma once
// What texts look like printed alone on a clean white page, in the bold font the page
// carries: the model a test compares a screen's printed values with.
#include "platform/surface.h"
#include <QImage>
#include <QPoint>
#include <QString>
#include <utility>
#include <vector>

namespace misctests {

inline QImage texteSeul(const QString& police, double taille, const QColor& couleur,
                        const std::vector<std::pair<QPoint, QString>>& textes)
{
    platform::Surface modele;
    modele.resize(626, 430);
    modele.setBackColor(Qt::white);
    modele.setFontName(police);
    modele.setFontSize(taille);
    modele.setFontBold(true);
    modele.setForeColor(couleur);
    for (const auto& [point, texte] : textes)
        modele.printAt(point.x(), point.y(), texte);
    return modele.snapshot();
}

} // namespace misctests
