#include "platform/calendar.h"
#include "platform/programlocale.h"
#include "platform/services.h"

namespace platform {

MonthCalendar::MonthCalendar(QWidget* parent)
    : QCalendarWidget(parent)
{
    setLocale(programLocale());
    setFirstDayOfWeek(Qt::Monday);
    setDateRange(QDate(1900, 1, 1), QDate(2059, 12, 31));
    setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    showTodaysMonth();
}

void MonthCalendar::showTodaysMonth()
{
    const QDate today = services().clock ? services().clock->today() : QDate::currentDate();
    setSelectedDate(today);
    setCurrentPage(today.year(), today.month());
}

} // namespace platform
