// The files the program file carries (the page files, the card deck) carry no modification
// time: the same sources checked out or configured at another moment must give the same
// program file.
#include <QDirIterator>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

TEST(CarriedFiles, CarryNoModificationTime)
{
    for (const char* folder : {":/pages", ":/cards"}) {
        int files = 0;
        QDirIterator it(QString::fromLatin1(folder), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo file(it.next());
            ++files;
            EXPECT_FALSE(file.lastModified().isValid())
                << file.filePath().toStdString() << " carries the time "
                << file.lastModified().toString(Qt::ISODateWithMs).toStdString();
        }
        EXPECT_GT(files, 0) << folder << " holds no file";
    }
}

} // namespace
