#pragma once
// Stand-in until the about box lands.
#include <QDialog>
class CAboutDlg : public QDialog {
public:
    explicit CAboutDlg(QWidget* eltern) : QDialog(eltern) {}
};
