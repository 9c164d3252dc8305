#pragma once

// A main window with one document window over an example design, in a program run of its own,
// as the GUI tests drive it; and reading back what a print wrote.

#include "app/Anwendung.h"
#include "app/ChildFrame.h"
#include "app/Dokumentvorlage.h"
#include "app/MainFrame.h"
#include "app/ProgressFenster.h"
#include "app/QtMeldungen.h"
#include "app/RuvekView.h"
#include "doc/RuvekDoc.h"
#include "platform/Zuletztliste.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>

namespace gui_test {

// A main window of a run, for a test that opens its design itself.
struct Rahmen {
    explicit Rahmen(Anwendungslauf& lauf) : rahmen(lauf, zuletzt) {}
    // Whether the file opened as the window's design.
    bool Oeffne(const QString& pfad) {
        fenster = rahmen.Vorlage().DateiOeffnen(pfad);
        return fenster != nullptr && !fenster->Dokument().GetPathName().empty();
    }
    void show() { rahmen.show(); }
    CRuvekView& Ansicht() { return fenster->Ansicht(); }
    CRuvekDoc& Dokument() { return fenster->Dokument(); }

    CZuletztliste zuletzt{4};
    CMainFrame rahmen;
    CChildFrame* fenster = nullptr;
};

struct Fenster {
    explicit Fenster(const char* entwurf = "windrad500.rvk")
        : rahmen(lauf, zuletzt), fortschritt(&rahmen) {
        std::filesystem::current_path(RUVEK_BEISPIELE);
        fenster = rahmen.Vorlage().DateiOeffnen(QString::fromUtf8(entwurf));
        EXPECT_NE(fenster, nullptr);
        rahmen.resize(800, 900);
        rahmen.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&rahmen));
    }
    CRuvekView& Ansicht() { return fenster->Ansicht(); }
    CAnsichtslogik& Logik() { return fenster->Ansicht().Logik(); }
    RadDaten& Daten() { return fenster->Dokument().m_Daten; }
    // Paints the view now and lets the queued work after the paint run.
    void Male() {
        Ansicht().viewport()->repaint();
        QTest::qWait(30);
        QApplication::processEvents();
    }
    void Rechtsklick() {
        QTest::mouseClick(Ansicht().viewport(), Qt::RightButton, {}, QPoint(100, 100));
    }
    // Whether the visible part of the page has ink on it.
    bool HatZeichnung() {
        const QImage bild = Ansicht().viewport()->grab().toImage();
        for (int y = 0; y < bild.height(); y += 2) {
            for (int x = 0; x < bild.width(); x += 2) {
                if (qGray(bild.pixel(x, y)) < 128) {
                    return true;
                }
            }
        }
        return false;
    }

    Anwendungslauf lauf;
    CQtMeldungen meldungen;
    CZuletztliste zuletzt{4};
    CMainFrame rahmen;
    CQtFortschritt fortschritt;
    CChildFrame* fenster = nullptr;
};

// Copies the named example files into ordner, for a test whose design must not be the
// repository's own.
inline void KopiereBeispiele(const QString& ordner, std::initializer_list<const char*> dateien) {
    for (const char* datei : dateien) {
        ASSERT_TRUE(QFile::copy(QString(RUVEK_BEISPIELE) + "/" + datei, ordner + "/" + datei))
            << datei;
    }
}

// The page count pdfinfo reads from a PDF; -1 when it cannot tell.
inline int PdfSeiten(const QString& pfad) {
    QProcess pdfinfo;
    pdfinfo.start("pdfinfo", {pfad});
    if (!pdfinfo.waitForFinished(10000)) {
        return -1;
    }
    for (const QString& zeile : QString::fromUtf8(pdfinfo.readAllStandardOutput()).split('\n')) {
        if (zeile.startsWith("Pages:")) {
            return zeile.mid(6).trimmed().toInt();
        }
    }
    return -1;
}

} // namespace gui_test
