// The program's start-up as app/main.cpp runs it, timed to the main window's
// first paint.
#include "firstpaint.h"

#include "ui/help.h"
#include "ui/lakes.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setWindowIcon(IconFromFiles(QStringLiteral(":/icons/hicolor/%1x%1/apps/orvanta.png"),
                                              {16, 32, 48, 64, 128, 256}));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.orvanta.Orvanta"));
    TfLakes lakes;
    TfHelp help;
    bench::FirstPaint watch(&lakes);
    lakes.show();
    return app.exec();
}
