// Orvanta: a quiz about the largest lakes of Europe.
#include "ui/help.h"
#include "ui/lakes.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setWindowIcon(IconFromFiles(QStringLiteral(":/icons/hicolor/%1x%1/apps/orvanta.png"),
                                              {16, 32, 48, 64, 128, 256}));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.orvanta.Orvanta"));
    TfLakes lakes;
    TfHelp help;
    lakes.show();
    return app.exec();
}
