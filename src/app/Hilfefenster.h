#pragma once

// The program's documentation: German help pages, built into the program as resources, in a
// window of their own with back, forward and home. One window serves the whole program run;
// asking for the documentation again brings it to the front at the page asked for.

#include <QString>
#include <QWidget>

class QPushButton;
class QTextBrowser;
class QUrl;

// Context numbers of the documentation, as the program's commands ask for a page. The
// documentation command asks for kHilfeStartseite.
inline constexpr int kHilfeStartseite = 1;
inline constexpr int kHilfeDatenblatt = 2;
inline constexpr int kHilfeAnzeigen = 3;
inline constexpr int kHilfeProfile = 4;
inline constexpr int kHilfeDrucken = 5;
inline constexpr int kHilfeKommandozeile = 6;

// The resource address of the page of a context number (qrc:/hilfe/…); an unknown number
// gives the start page.
QUrl HilfeseiteFuer(int kontext);

class CHilfefenster : public QWidget {
    Q_OBJECT
public:
    explicit CHilfefenster(QWidget* eltern = nullptr);

    // Shows the page of the context number (the start page for an unknown one).
    void ZeigeSeite(int kontext);
    QTextBrowser& Browser() { return *m_Browser; }

private:
    void AktualisiereKnoepfe();

    QTextBrowser* m_Browser;
    QPushButton* m_Zurueck;
    QPushButton* m_Vor;
    QPushButton* m_Startseite;
};

// Opens the documentation at the page of the context number, in the program run's one help
// window: created on the first call (as a window of its own, owned by eltern's window when
// there is one, so it goes with the program's main window), shown again and raised on every
// later one.
void ZeigeDokumentation(QWidget* eltern, int kontext);

// The program run's help window, nullptr before the first ZeigeDokumentation or after it was
// destroyed with its owner.
CHilfefenster* Dokumentationsfenster();
