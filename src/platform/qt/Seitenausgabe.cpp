#include "platform/qt/Seitenausgabe.h"

#include "platform/Ausgabetor.h"
#include "platform/Dateizugriff.h"
#include "platform/Text.h"
#include "platform/qt/QtDC.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

// The printer's default margins.
constexpr int kRandPt = 10;
// The screen page in logical units (0.1 mm).
constexpr int kSchirmBreite = 2000;
constexpr int kSchirmHoehe = 3000;

// What a user can act on, judged from the situation after the failure.
std::string Grund(const std::string& pfad) {
    std::error_code ec;
    if (fs::is_directory(pfad, ec)) {
        return "An dieser Stelle steht ein Ordner.";
    }
    fs::path ordner = fs::path(pfad).parent_path();
    if (ordner.empty()) {
        ordner = ".";
    }
    if (!fs::exists(ordner, ec)) {
        return "Der Ordner ist nicht vorhanden.";
    }
    if (!fs::is_directory(ordner, ec)) {
        return "Ein Teil des Pfades ist kein Ordner.";
    }
    if (::access(ordner.c_str(), W_OK) != 0) {
        return "Der Zugriff wurde verweigert.";
    }
    return "";
}

std::string Fehlertext(const std::string& pfad, std::string grund = "") {
    if (pfad.empty()) {
        return "Eine Datei ohne Namen kann nicht geschrieben werden.";
    }
    std::string text = "Die Datei " + pfad + " kann nicht geschrieben werden.";
    if (grund.empty()) {
        grund = Grund(pfad);
    }
    if (!grund.empty()) {
        text += "\n" + grund;
    }
    std::error_code ec;
    if (fs::is_regular_file(pfad, ec)) {
        text += "\nDie vorhandene Datei bleibt unverändert.";
    }
    return text;
}

// Before anything is drawn: the target may be written, as far as can be told.
bool PruefeZiel(const std::string& pfad, const Ausgabeschutz& schutz, std::string& fehler) {
    std::string grund = Ausgabehindernis(pfad, schutz);
    if (grund.empty()) {
        grund = Grund(pfad);
    }
    if (pfad.empty() || !grund.empty()) {
        fehler = Fehlertext(pfad, grund);
        return false;
    }
    return true;
}

// The finished file, written whole or not at all by the rules every save follows. The pages
// are encoded in memory first, so that the write itself tells its failure (a file-size limit,
// a full disk) instead of a library that would go on or print to stderr.
bool SchreibeDatei(const std::string& pfad, const Ausgabeschutz& schutz, const QByteArray& bytes,
                   std::string& fehler) {
    std::string grund;
    if (!SchreibeAusgabe(pfad, schutz, bytes.constData(), static_cast<std::size_t>(bytes.size()),
                         grund)) {
        fehler = Fehlertext(pfad, grund);
        return false;
    }
    return true;
}

// Whole points, rounded up so that the printable area holds at least what was asked for.
int GanzePunkte(double mm) {
    return static_cast<int>(std::ceil(mm * 72.0 / 25.4 - 1e-6));
}

bool GueltigesMass(double mm) {
    return std::isfinite(mm) && mm <= kGroessteDruckseiteMm;
}

// The PDF writer's device: its bytes go to the gate's temporary file as the pages are made,
// so a long print holds no more than a page in memory.
class Torgeraet : public QIODevice {
public:
    explicit Torgeraet(Ausgabestrom& strom) : m_Strom(strom) {}
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* /*daten*/, qint64 /*n*/) override { return -1; }
    qint64 writeData(const char* daten, qint64 n) override {
        return n >= 0 && m_Strom.Schreibe(daten, static_cast<std::size_t>(n)) ? n : -1;
    }

private:
    Ausgabestrom& m_Strom;
};

} // namespace

// ---------------------------------------------------------------------------------------------
// CPdfAusgabe

struct CPdfAusgabe::Impl {
    std::string m_Pfad;
    Ausgabeschutz m_Schutz;
    std::string m_Fehler;
    QtGeraet m_Geraet;
    bool m_GeraetGegeben = false;
    int m_Seiten = 0;
    bool m_Beendet = false;
    // Destroyed in reverse order: the painter ends before the writer, the writer before the
    // device and the gate's file that receive the file's bytes.
    Ausgabestrom m_Strom;
    Torgeraet m_Geraetdatei{m_Strom};
    std::unique_ptr<QPdfWriter> m_Schreiber;
    QPainter m_Maler;
    // The surface of the page that NaechsteSeite opened; it goes before the painter.
    std::unique_ptr<CQtDC> m_Offen;

    bool Beginne(double breiteMm, double hoeheMm);
    bool NeueSeite();
};

bool CPdfAusgabe::Impl::Beginne(double breiteMm, double hoeheMm) {
    if (!GueltigesMass(breiteMm) || !GueltigesMass(hoeheMm)) {
        m_Fehler = Fehlertext(m_Pfad, "Die Seitengröße ist ungültig.");
        return false;
    }
    QPageSize seite(QPageSize::A4);
    if (breiteMm > 0 && hoeheMm > 0) {
        seite = QPageSize(
            QSize(GanzePunkte(breiteMm) + 2 * kRandPt, GanzePunkte(hoeheMm) + 2 * kRandPt),
            QString(), QPageSize::ExactMatch);
        m_Geraet = QtGeraet{DT_RASPRINTER, static_cast<int>(breiteMm), static_cast<int>(hoeheMm)};
        m_GeraetGegeben = true;
    }
    std::string grund;
    if (!PruefeZiel(m_Pfad, m_Schutz, m_Fehler)) {
        return false;
    }
    if (!m_Strom.Oeffne(m_Pfad, m_Schutz, grund)) {
        m_Fehler = Fehlertext(m_Pfad, grund);
        return false;
    }
    m_Geraetdatei.open(QIODevice::WriteOnly);
    m_Schreiber = std::make_unique<QPdfWriter>(&m_Geraetdatei);
    m_Schreiber->setCreator("Ruvek");
    m_Schreiber->setPageLayout(QPageLayout(seite, QPageLayout::Portrait,
                                           QMarginsF(kRandPt, kRandPt, kRandPt, kRandPt),
                                           QPageLayout::Point));
    return true;
}

CPdfAusgabe::CPdfAusgabe(const std::string& pfad, const Ausgabeschutz& schutz,
                         double druckbarBreiteMm, double druckbarHoeheMm)
    : m_Impl(std::make_unique<Impl>()) {
    SichereQtAnwendung();
    m_Impl->m_Pfad = pfad;
    m_Impl->m_Schutz = schutz;
    m_Impl->Beginne(druckbarBreiteMm, druckbarHoeheMm);
}

CPdfAusgabe::~CPdfAusgabe() {
    Beende();
}

bool CPdfAusgabe::Impl::NeueSeite() {
    m_Offen.reset();
    if (!m_Fehler.empty() || m_Beendet) {
        return false;
    }
    const bool bereit = m_Seiten == 0 ? m_Maler.begin(m_Schreiber.get()) : m_Schreiber->newPage();
    if (!bereit) {
        m_Fehler = Fehlertext(m_Pfad);
        return false;
    }
    ++m_Seiten;
    return true;
}

CDC* CPdfAusgabe::NaechsteSeite() {
    Impl& d = *m_Impl;
    if (!d.NeueSeite()) {
        return nullptr;
    }
    d.m_Offen = d.m_GeraetGegeben ? std::make_unique<CQtDC>(d.m_Maler, d.m_Geraet)
                                  : std::make_unique<CQtDC>(d.m_Maler);
    return d.m_Offen.get();
}

bool CPdfAusgabe::Seite(const Seitenzeichner& zeichne) {
    Impl& d = *m_Impl;
    if (!d.NeueSeite()) {
        return false;
    }
    if (zeichne) {
        if (d.m_GeraetGegeben) {
            CQtDC dc(d.m_Maler, d.m_Geraet);
            zeichne(dc);
        } else {
            CQtDC dc(d.m_Maler);
            zeichne(dc);
        }
    }
    return true;
}

bool CPdfAusgabe::Beende() {
    Impl& d = *m_Impl;
    d.m_Offen.reset();
    if (d.m_Beendet) {
        return d.m_Fehler.empty();
    }
    d.m_Beendet = true;
    if (!d.m_Fehler.empty()) {
        if (d.m_Maler.isActive()) {
            d.m_Maler.end();
        }
        return false;
    }
    if (d.m_Seiten == 0 && !d.m_Maler.begin(d.m_Schreiber.get())) {
        d.m_Fehler = Fehlertext(d.m_Pfad);
        return false;
    }
    d.m_Maler.end();
    std::string grund;
    if (!d.m_Strom.Beende(grund)) {
        d.m_Fehler = Fehlertext(d.m_Pfad, grund);
        return false;
    }
    return true;
}

const std::string& CPdfAusgabe::Fehler() const {
    return m_Impl->m_Fehler;
}

// ---------------------------------------------------------------------------------------------
// Screen pages

namespace {

// The page in logical units, and the device values its surface reports.
struct Seitenmass {
    int m_Breite;
    int m_Hoehe;
    QtGeraet m_Geraet;
    bool m_Drucker;
};

// The caller has checked a printer page with IstGueltigeDruckerseite.
Seitenmass MassFuer(const Druckerseite* drucker) {
    if (drucker == nullptr) {
        return {kSchirmBreite, kSchirmHoehe, QtGeraet{}, false};
    }
    return {drucker->m_BreiteMm * 10, drucker->m_HoeheMm * 10,
            QtGeraet{DT_RASPRINTER, drucker->m_BreiteMm, drucker->m_HoeheMm}, true};
}

bool PruefeSeite(const std::string& pfad, const Druckerseite* drucker, std::string& fehler) {
    if (drucker != nullptr && !IstGueltigeDruckerseite(*drucker)) {
        fehler = Fehlertext(pfad, "Die Seitengröße ist ungültig.");
        return false;
    }
    return true;
}

long long Bildpunkte(const Bildmass& mass) {
    return static_cast<long long>(mass.m_Breite) * mass.m_Hoehe;
}

void ZeichneAuf(QPainter& maler, const Seitenmass& mass, const Seitenzeichner& zeichne) {
    if (!zeichne) {
        return;
    }
    if (mass.m_Drucker) {
        CQtDC dc(maler, mass.m_Geraet);
        zeichne(dc);
    } else {
        CQtDC dc(maler);
        zeichne(dc);
    }
}

} // namespace

bool IstGueltigeDruckerseite(const Druckerseite& seite) {
    return seite.m_BreiteMm >= 1 && seite.m_BreiteMm <= kGroessteDruckseiteMm &&
           seite.m_HoeheMm >= 1 && seite.m_HoeheMm <= kGroessteDruckseiteMm;
}

Bildmass PngMass(int dpi, const Druckerseite* drucker) {
    const Seitenmass seite = MassFuer(drucker);
    return {std::max(1, static_cast<int>(std::lround(seite.m_Breite * dpi / 254.0))),
            std::max(1, static_cast<int>(std::lround(seite.m_Hoehe * dpi / 254.0)))};
}

int GroessteDpi(const Druckerseite* drucker) {
    int dpi = kGroessteDpi;
    while (dpi > kKleinsteDpi && Bildpunkte(PngMass(dpi, drucker)) > kGroessteBildpunkte) {
        --dpi;
    }
    return dpi;
}

std::string PruefePngAufloesung(int dpi, const Druckerseite* drucker) {
    if (dpi < kKleinsteDpi || dpi > kGroessteDpi) {
        return Formatiere("Die Auflösung von %d dpi ist nicht möglich; möglich sind %d bis %d dpi.",
                          dpi, kKleinsteDpi, kGroessteDpi);
    }
    const Bildmass bild = PngMass(dpi, drucker);
    if (Bildpunkte(bild) <= kGroessteBildpunkte) {
        return "";
    }
    return Formatiere("Mit %d dpi hätte das Bild %d × %d Bildpunkte, mehr als %lld Millionen; "
                      "auf dieser Seite sind höchstens %d dpi möglich.",
                      dpi, bild.m_Breite, bild.m_Hoehe, kGroessteBildpunkte / 1'000'000,
                      GroessteDpi(drucker));
}

bool SchreibeSvg(const std::string& pfad, const Ausgabeschutz& schutz,
                 const Seitenzeichner& zeichne, std::string& fehler, const Druckerseite* drucker) {
    SichereQtAnwendung();
    if (!PruefeSeite(pfad, drucker, fehler)) {
        return false;
    }
    const Seitenmass mass = MassFuer(drucker);
    if (!PruefeZiel(pfad, schutz, fehler)) {
        return false;
    }
    QByteArray bytes;
    QBuffer puffer(&bytes);
    puffer.open(QIODevice::WriteOnly);
    // At 254 dpi one logical unit is one SVG user unit; the page's size is given in mm.
    QSvgGenerator svg;
    svg.setOutputDevice(&puffer);
    svg.setResolution(254);
    svg.setSize(QSize(mass.m_Breite, mass.m_Hoehe));
    svg.setViewBox(QRect(0, 0, mass.m_Breite, mass.m_Hoehe));
    svg.setTitle(QString::fromStdString(fs::path(pfad).filename().string()));
    svg.setDescription("Ruvek");
    QPainter maler;
    if (!maler.begin(&svg)) {
        fehler = Fehlertext(pfad);
        return false;
    }
    ZeichneAuf(maler, mass, zeichne);
    maler.end();
    return SchreibeDatei(pfad, schutz, bytes, fehler);
}

bool SchreibePng(const std::string& pfad, const Ausgabeschutz& schutz, int dpi,
                 const Seitenzeichner& zeichne, std::string& fehler, const Druckerseite* drucker) {
    SichereQtAnwendung();
    if (!PruefeSeite(pfad, drucker, fehler)) {
        return false;
    }
    const std::string grund = PruefePngAufloesung(dpi, drucker);
    if (!grund.empty()) {
        fehler = Fehlertext(pfad, grund);
        return false;
    }
    const Seitenmass mass = MassFuer(drucker);
    if (!PruefeZiel(pfad, schutz, fehler)) {
        return false;
    }
    const Bildmass pixel = PngMass(dpi, drucker);
    QImage bild(pixel.m_Breite, pixel.m_Hoehe, QImage::Format_RGB32);
    if (bild.isNull()) {
        fehler = Fehlertext(pfad, "Für das Bild ist nicht genug Speicher frei.");
        return false;
    }
    // Dots per metre that give back exactly dpi as the image's logical resolution.
    const int punkteJeMeter = static_cast<int>(std::lround(dpi / 0.0254));
    bild.setDotsPerMeterX(punkteJeMeter);
    bild.setDotsPerMeterY(punkteJeMeter);
    bild.fill(Qt::white);
    {
        QPainter maler(&bild);
        ZeichneAuf(maler, mass, zeichne);
    } // the painter must end before the image is written
    // In memory: libpng would report a failing write to a file on stderr itself, past Qt's
    // message handler.
    QByteArray png;
    QBuffer puffer(&png);
    if (!puffer.open(QIODevice::WriteOnly) || !bild.save(&puffer, "PNG")) {
        fehler = Fehlertext(pfad);
        return false;
    }
    return SchreibeDatei(pfad, schutz, png, fehler);
}

// ---------------------------------------------------------------------------------------------

void SichereQtAnwendung() {
    if (QCoreApplication::instance() != nullptr) {
        return;
    }
    // Without a display the default platform aborts the process; "minimal" has no fonts.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // Headless runs (ruvek-cli under cron or CI) often have no runtime folder; Qt would fall
    // back to the same private folder with a warning on every start.
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        QByteArray ordner = "/tmp/runtime-" + QByteArray::number(static_cast<qulonglong>(getuid()));
        if (mkdir(ordner.constData(), 0700) == 0 || errno == EEXIST) {
            struct stat st {};
            if (lstat(ordner.constData(), &st) == 0 && S_ISDIR(st.st_mode) &&
                st.st_uid == getuid() && (st.st_mode & 0077) == 0) {
                qputenv("XDG_RUNTIME_DIR", ordner);
            }
        }
    }
    static int argc = 1;
    static char name[] = "ruvek";
    static char* argv[] = {name, nullptr};
    // Destroyed at exit before the parts of Qt it was made with (they were made first), so
    // that the font database is let go of properly.
    static QGuiApplication* anwendung = nullptr;
    anwendung = new QGuiApplication(argc, argv);
    std::atexit([] {
        delete anwendung;
        anwendung = nullptr;
    });
    // The application took the locale from the environment; numbers and dates stay in C.
    std::setlocale(LC_NUMERIC, "C");
    std::setlocale(LC_TIME, "C");
}
