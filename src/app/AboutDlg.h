#pragma once

// The about box ("Inf&o über Ruvek..."): the start picture with the program's version, without
// caption, border or buttons. Esc, Enter or a click anywhere in it closes it, as with a picture
// nothing else is to be done with.

#include <QDialog>

class QKeyEvent;
class QLabel;
class QPaintEvent;
class QMouseEvent;
class QShowEvent;

class CAboutDlg : public QDialog {
    Q_OBJECT

public:
    explicit CAboutDlg(QWidget* eltern = nullptr);

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void paintEvent(QPaintEvent* ereignis) override;
    void showEvent(QShowEvent* ereignis) override;

private:
    QLabel* m_Bild;
};
