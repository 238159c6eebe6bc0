// startup_floor: the least a panel program costs on this machine. One label on
// a 240x320 window, linked against the same shared libraries as printpanel,
// idle for the bench's idle time; bench_startup reads its resident memory as the
// floor under printpanel's own.
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Tessaro 3"));
    label.resize(240, 320);
    label.show();
    return app.exec();
}
