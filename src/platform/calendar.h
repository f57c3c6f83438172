#pragma once
// The month calendar laid on the page: French names, dates from 1900 to 2059, opened on
// today's month.
#include <QCalendarWidget>

namespace platform {

class MonthCalendar : public QCalendarWidget {
    Q_OBJECT
public:
    explicit MonthCalendar(QWidget* parent = nullptr);
    void showTodaysMonth();   // selects today (from the clock service) and shows its month
};

} // namespace platform
