// Orvanta: a quiz about the largest lakes of Europe.
#include "ui/help.h"
#include "ui/lakes.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/hicolor/%1x%1/apps/orvanta.png").arg(size));
    QApplication::setWindowIcon(icon);
    QGuiApplication::setDesktopFileName(QStringLiteral("org.orvanta.Orvanta"));
    TfLakes lakes;
    TfHelp help;
    lakes.show();
    return app.exec();
}
