#pragma once
// FORM2: the miscellaneous-trick window, the program's first window: the frame plus
// nine court-card images that its tricks use as tiles, banknotes, hats or photographs,
// and the month calendar.
#include "app/fenetretour.h"

#include "platform/calendar.h"

namespace misc {

const app::WindowProfile& profilForm2();

class Form2 : public app::FenetreTour {
    Q_OBJECT
public:
    explicit Form2(QWidget* parent = nullptr);

    // "cardjd", "cardjh", "cardjs", "cardqd", "cardqh", "cardqs", "cardkc", "cardkh",
    // "cardks"; nullptr for any other name.
    platform::ImageControl* carte(const QString& name) const;
    static const QStringList& nomsCartes();

    platform::MonthCalendar* calendrier1 = nullptr;

protected:
    void preparerpageFenetre() override;

private:
    std::map<QString, platform::ImageControl*> cards_;
};

} // namespace misc
