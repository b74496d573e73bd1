// The reference for a window on screen: a Qt Widgets program that shows an
// empty right-to-left dialog and waits, as the program waits with its main
// window.
#include <QApplication>
#include <QDialog>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setLayoutDirection(Qt::RightToLeft);
    QDialog dialog;
    dialog.show();
    return QApplication::exec();
}
