/*
 * Shows one design in a scrollable, zoomable page and passes commands, mouse and keys on to
 * m_Logik, which holds what is displayed and draws it. Screen, preview and printer share one
 * drawing path through OnDraw, each with its own device context. A paint does not compute or open
 * message boxes: it returns a report, and NachMalen puts the computation and the messages into the
 * event loop, after which the views are repainted. Runs of several pages ask a page source for one
 * context after another, so the same run serves preview and printer. Scroll positions are device
 * pixels, while page sizes and scroll steps are logical units.
 */
#include "app/RuvekView.h"

#include "app/Dialoge.h"
#include "app/Druck.h"
#include "app/Festigkeitsdialog.h"
#include "app/Generatordialog.h"
#include "app/QtMeldungen.h"
#include "doc/RuvekDoc.h"
#include "engine/Programmlauf.h"
#include "platform/qt/QtDC.h"
#include "view/Befehlstabelle.h"

#include <QKeyEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QProcess>
#include <QScrollBar>
#include <QStatusBar>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

// One step of Ctrl + wheel or Ctrl + plus / minus.
constexpr double kZoomschritt = 1.25;

// Logical units of 0.1 mm in device pixels at the widget's logical resolution.
double PixelJeEinheit(const QWidget& w, bool waagerecht) {
    // 254 units of 0.1 mm make one inch, so at 96 dpi a unit is 96 / 254 = 0.378 pixels and 100
    // units (10 mm) are about 38 pixels. The two directions are kept apart because their
    // resolutions may differ.
    return (waagerecht ? w.logicalDpiX() : w.logicalDpiY()) / 254.0;
}

// Describes the target a computation is meant for: BereiteVorFalls gets the viewport before a
// screen paint and the printer before a printed page, with their sizes in mm.
Geraet GeraetFuer(const QPaintDevice* geraet) {
    const QtGeraet g = CQtDC::GeraetVon(geraet);
    Geraet aus;
    aus.m_Drucker = g.m_Technologie == DT_RASPRINTER;
    aus.m_BreiteMm = g.m_BreiteMm;
    aus.m_HoeheMm = g.m_HoeheMm;
    return aus;
}

} // namespace

CRuvekView::CRuvekView(CRuvekDoc& dokument, Programmlauf& lauf, CDruckerwahl& drucker,
                       QWidget* eltern)
    : QAbstractScrollArea(eltern), m_Logik(dokument, lauf), m_Drucker(drucker) {
    // Without a focus policy the scroll area would not get the keys that keyPressEvent handles by
    // click as well as by Tab.
    setFocusPolicy(Qt::StrongFocus);
    // paintEvent fills the whole viewport white itself, so a fill by Qt beforehand would be
    // wasted.
    viewport()->setAutoFillBackground(false);
    // Move events must come without a pressed button, or the read-out in mouseMoveEvent would
    // follow only a drag.
    viewport()->setMouseTracking(true);
    // The callback holds this view's pointer; m_Logik is a member, so it does not outlive the view
    // through it.
    m_Logik.m_Neuzeichnen = [this] { Neuzeichnen(); };
    OnInitialUpdate();
}

// Starts at 100 %. The viewport may not have its final size when the constructor calls this;
// resizeEvent sets the scroll bars again once it has.
void CRuvekView::OnInitialUpdate() {
    m_Zoom = 1.0;
    RichteRollbalken();
    viewport()->update();
}

// The one place where the page is drawn, for paintEvent as well as MaleDruckseite. The caller must
// hand the returned report to NachMalen, or a needed computation is not started and messages are
// lost.
Malbericht CRuvekView::OnDraw(CDC& dc) {
    return m_Logik.Male(dc);
}

CRuvekView::~CRuvekView() = default;

// Runs the command with this id and returns true, or returns false for an id that neither table
// knows, without emitting anything. BefehlErhalten goes out before the handler, so its receivers
// hear of the command before any dialog opens.
bool CRuvekView::Ausfuehren(int id) {
    using namespace befehl;
    struct Kennlinie {
        int id;
        int anzeige;
    };
    // These commands differ only in the display they ask for, so they share OnKennlinie and carry
    // its argument here. A new chart command needs a row in this table, any other command one in
    // kHandler.
    static constexpr Kennlinie kKennlinien[] = {
        {kCpKennlinie, kAnzeigeCp},    {kCmKennlinie, kAnzeigeCm},
        {kCsKennlinie, kAnzeigeCs},    {kBetriebskennlinien, kAnzeigeBetrieb},
        {kAuftrieb, kAnzeigeAuftrieb}, {kWiderstand, kAnzeigeWiderstand},
    };
    static const std::map<int, void (CRuvekView::*)()> kHandler = {
        {kDatenblatt, &CRuvekView::OnDatenblatt},
        {kRad, &CRuvekView::OnRad},
        {kFluegel, &CRuvekView::OnFluegel},
        {kFluegelschnitt, &CRuvekView::OnFluegelschnitt},
        {kProjektion, &CRuvekView::OnProjektion},
        {kDruckenKomplett, &CRuvekView::OnDruckenKomplett},
        {kProfilGrossdruck, &CRuvekView::OnProfilGrossdruck},
        {kJahresertrag, &CRuvekView::OnJahresertrag},
        {kFluegelvergleich, &CRuvekView::OnFluegelvergleich},
        {kGenerator, &CRuvekView::OnGenerator},
        {kFestigkeit, &CRuvekView::OnFestigkeit},
        {kDrucken, &CRuvekView::OnFilePrint},
        {kDirektDrucken, &CRuvekView::OnFilePrintDirect},
        {kSeitenansicht, &CRuvekView::OnFilePrintPreview},
        {kSeitenansichtKomplett, &CRuvekView::OnVorschauKomplett},
        {kSeitenansichtGrossdruck, &CRuvekView::OnVorschauGrossdruck},
        {kBemVergleich, &CRuvekView::OnVergleich},
        {kEdit, &CRuvekView::OnEdit},
        {kQuorvel, &CRuvekView::OnQuorvel},
        {kGanzeSeite, &CRuvekView::GanzeSeite},
    };
    for (const Kennlinie& k : kKennlinien) {
        if (k.id == id) {
            emit BefehlErhalten(id);
            OnKennlinie(k.anzeige);
            return true;
        }
    }
    const auto it = kHandler.find(id);
    if (it == kHandler.end()) {
        return false;
    }
    emit BefehlErhalten(id);
    (this->*(it->second))();
    return true;
}

// The page in device pixels at the current zoom. A width of 2100 units at 96 dpi gives 793.7,
// rounded to 794 pixels, at zoom 1 and 992 at zoom 1.25.
QSize CRuvekView::Seitengroesse() const {
    return {static_cast<int>(
                std::lround(CAnsichtslogik::kSeiteBreite * PixelJeEinheit(*this, true) * m_Zoom)),
            static_cast<int>(
                std::lround(CAnsichtslogik::kSeiteHoehe * PixelJeEinheit(*this, false) * m_Zoom))};
}

// Must run after every change of the zoom or the viewport's size, since both enter the ranges. A
// page 794 pixels wide in a viewport of 600 can scroll from 0 to 194; a page that fits gets the
// range 0 to 0.
void CRuvekView::RichteRollbalken() {
    const QSize seite = Seitengroesse();
    const QSize sicht = viewport()->size();
    const double sx = PixelJeEinheit(*this, true) * m_Zoom;
    const double sy = PixelJeEinheit(*this, false) * m_Zoom;
    horizontalScrollBar()->setRange(0, std::max(0, seite.width() - sicht.width()));
    verticalScrollBar()->setRange(0, std::max(0, seite.height() - sicht.height()));
    // The steps are fixed in logical units and so grow with the zoom. At a small zoom the cast
    // could cut them to 0, and the bar would no longer move; hence at least 1.
    horizontalScrollBar()->setPageStep(
        std::max(1, static_cast<int>(CAnsichtslogik::kSeitenschrittX * sx)));
    verticalScrollBar()->setPageStep(
        std::max(1, static_cast<int>(CAnsichtslogik::kSeitenschrittY * sy)));
    horizontalScrollBar()->setSingleStep(
        std::max(1, static_cast<int>(CAnsichtslogik::kZeilenschrittX * sx)));
    verticalScrollBar()->setSingleStep(
        std::max(1, static_cast<int>(CAnsichtslogik::kZeilenschrittY * sy)));
}

void CRuvekView::SetzeZoom(double zoom) {
    SetzeZoom(zoom, QPointF(0, 0));
}

// Clamps the zoom to its limits first, so callers may pass any product or quotient. The anchor is
// in viewport pixels.
void CRuvekView::SetzeZoom(double zoom, QPointF anker) {
    zoom = std::clamp(zoom, kKleinsterZoom, kGroessterZoom);
    // At a limit the clamped value equals the current one and nothing moves, but the status bar
    // still tells the zoom.
    if (zoom != m_Zoom) {
        // The page point under the anchor (the mouse, or the top left) stays where it is.
        const double fx = (horizontalScrollBar()->value() + anker.x()) / m_Zoom;
        // Example for one axis: scroll value 100 and anchor 50 at zoom 1 give the page point 150.
        // At zoom 1.25 it lies at 187.5, so the bar goes to 137.5, rounded to 138, and the point
        // is under the anchor again.
        const double fy = (verticalScrollBar()->value() + anker.y()) / m_Zoom;
        m_Zoom = zoom;
        // The new ranges come before the new values: setValue clamps to the range, and the old one
        // would cut off a position that is valid only at the larger zoom.
        RichteRollbalken();
        horizontalScrollBar()->setValue(static_cast<int>(std::lround(fx * m_Zoom - anker.x())));
        verticalScrollBar()->setValue(static_cast<int>(std::lround(fy * m_Zoom - anker.y())));
        viewport()->update();
    }
    if (auto* haupt = qobject_cast<QMainWindow*>(window())) {
        haupt->statusBar()->showMessage(
            QStringLiteral("Vergrößerung: %1 %").arg(std::lround(m_Zoom * 100)));
    }
}

// Takes the smaller of the two ratios so that both sides fit: if the width allows 0.9 and the
// height 0.6, the zoom is 0.6. The limits in SetzeZoom still apply, so in a very small window the
// page may stay larger than the viewport.
void CRuvekView::GanzeSeite() {
    const double breite = CAnsichtslogik::kSeiteBreite * PixelJeEinheit(*this, true);
    const double hoehe = CAnsichtslogik::kSeiteHoehe * PixelJeEinheit(*this, false);
    const QSize sicht = viewport()->size();
    SetzeZoom(std::min(sicht.width() / breite, sicht.height() / hoehe));
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
}

// Only asks for a repaint, which comes later from the event loop; several requests before it are
// merged into one.
void CRuvekView::Neuzeichnen() {
    viewport()->update();
}

void CRuvekView::paintEvent(QPaintEvent* /*ereignis*/) {
    QPainter maler(viewport());
    // The background is erased, as for every repaint of the window.
    maler.fillRect(viewport()->rect(), Qt::white);
    // The scroll values are device pixels, so the shift comes before the scaling; the other way
    // round it would be multiplied by the zoom.
    maler.translate(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
    maler.scale(m_Zoom, m_Zoom);
    Malbericht bericht;
    {
        // The block ends the context's life before the painter it draws on is ended.
        CQtDC dc(maler);
        bericht = OnDraw(dc);
    }
    maler.end();
    NachMalen(bericht);
    ZeigeHinweis();
}

// Carries out what a paint could only report, each part through a timer of 0 ms so that it runs
// after the paint. The timers belong to this view and do not fire once it is destroyed.
void CRuvekView::NachMalen(const Malbericht& bericht) {
    if (bericht.m_Ergebnis == Malergebnis::Vorbereiten && !m_VorbereitungGeplant) {
        // Several paints may report the same need before the timer fires; the flag keeps them to
        // one pending computation.
        m_VorbereitungGeplant = true;
        QTimer::singleShot(0, this, [this] { Vorbereiten(); });
    }
    // A held-back paint comes again when the run ends (Vorbereiten repaints every view).
    if (!bericht.m_Meldungen.empty()) {
        // A copy, because the caller's report is gone when the timer fires.
        const std::vector<std::string> meldungen = bericht.m_Meldungen;
        QTimer::singleShot(0, this, [this, meldungen] { ZeigeMeldungen(meldungen); });
    }
}

void CRuvekView::Vorbereiten() {
    // Cleared before the computation, so that a paint arriving during or after it can plan the
    // next one.
    m_VorbereitungGeplant = false;
    BereiteVorFalls(GeraetFuer(viewport()));
}

// Computes for the given device what the display still lacks. When nothing is lacking it returns
// without a repaint; otherwise a paint and its preparation would call each other without end.
void CRuvekView::BereiteVorFalls(const Geraet& geraet) {
    if (!m_Logik.BrauchtVorbereitung()) {
        return;
    }
    // Returns at once while another window computes; its end repaints this one. This window
    // may not be the active one: its progress window must not make it so.
    HalteAktiv([this, &geraet] { m_Logik.BereiteVor(geraet); });
    // Every window whose paint the computation held back draws now.
    if (m_AlleNeuzeichnen) {
        m_AlleNeuzeichnen();
    } else {
        viewport()->update();
    }
}

// Shows the messages one after the other inside a single HalteAktiv, so the window in front is
// restored once, after the last box.
void CRuvekView::ZeigeMeldungen(const std::vector<std::string>& meldungen) {
    HalteAktiv([&meldungen] {
        for (const std::string& text : meldungen) {
            ZeigeMeldung(text, Knoepfe::OK);
        }
    });
}

// Runs the given steps at once and then brings the sub-window that was current before back to the
// front. Outside an MDI area it just runs them.
void CRuvekView::HalteAktiv(const std::function<void()>& ablauf) {
    // A dialog, a progress window or a message box takes the activation; when it goes, the
    // window manager may hand it to any window of the area. The design that was in front stays.
    QMdiArea* flaeche = nullptr;
    for (QWidget* w = parentWidget(); w != nullptr && flaeche == nullptr; w = w->parentWidget()) {
        flaeche = qobject_cast<QMdiArea*>(w);
    }
    // A QPointer, because the sub-window may be closed while the steps run an event loop; it then
    // becomes null and nothing is activated.
    const QPointer<QMdiSubWindow> vorher =
        flaeche != nullptr ? flaeche->currentSubWindow() : nullptr;
    ablauf();
    if (flaeche != nullptr && vorher != nullptr && flaeche->currentSubWindow() != vorher) {
        flaeche->setActiveSubWindow(vorher);
    }
}

void CRuvekView::ZeigeHinweis() {
    // What the page says instead of a drawing also stands in the status bar while this window
    // is the one in front.
    const QString hinweis = QString::fromStdString(m_Logik.Hinweis());
    // An unchanged hint is not written again, so a repaint does not overwrite other status texts
    // such as the zoom.
    if (hinweis == m_GezeigterHinweis) {
        return;
    }
    auto* unter = qobject_cast<QMdiSubWindow*>(parentWidget());
    auto* haupt = qobject_cast<QMainWindow*>(window());
    if (haupt == nullptr || unter == nullptr || unter->mdiArea() == nullptr ||
        unter->mdiArea()->currentSubWindow() != unter) {
        return;
    }
    // Remembered only when it is really shown. A window in the background returns above without
    // storing it, so its next paint in front tries again.
    m_GezeigterHinweis = hinweis;
    if (hinweis.isEmpty()) {
        haupt->statusBar()->clearMessage();
    } else {
        haupt->statusBar()->showMessage(hinweis);
    }
}

void CRuvekView::resizeEvent(QResizeEvent* ereignis) {
    QAbstractScrollArea::resizeEvent(ereignis);
    RichteRollbalken();
}

// Repaints everything instead of moving the old pixels, because paintEvent places the page by the
// scroll bars' values.
void CRuvekView::scrollContentsBy(int /*dx*/, int /*dy*/) {
    viewport()->update();
}

void CRuvekView::keyPressEvent(QKeyEvent* ereignis) {
    const bool strg = (ereignis->modifiers() & Qt::ControlModifier) != 0;
    // On many keyboards plus is Shift and the equals key, so Ctrl with that key zooms in without
    // Shift too.
    if (strg && (ereignis->key() == Qt::Key_Plus || ereignis->key() == Qt::Key_Equal)) {
        SetzeZoom(m_Zoom * kZoomschritt);
        return;
    }
    if (strg && ereignis->key() == Qt::Key_Minus) {
        SetzeZoom(m_Zoom / kZoomschritt);
        return;
    }
    if (strg && ereignis->key() == Qt::Key_0) {
        SetzeZoom(1.0);
        return;
    }
    // The base class is not called, since it would scroll on keys of its own; an ignored key goes
    // on to the parent widget.
    if (!OnKeyDown(ereignis)) {
        // No other key scrolls, not even left, right, Home and End.
        ereignis->ignore();
    }
}

// Translates the Qt key into a Taste, lets RollenFuerTaste decide the scrolling and returns
// whether the key was used. Only the vertical bar is moved, by the steps that RichteRollbalken
// set.
bool CRuvekView::OnKeyDown(QKeyEvent* ereignis) {
    Taste taste = Taste::Andere;
    switch (ereignis->key()) {
    case Qt::Key_PageUp:
        taste = Taste::BildAuf;
        break;
    case Qt::Key_PageDown:
        taste = Taste::BildAb;
        break;
    case Qt::Key_Up:
        taste = Taste::PfeilAuf;
        break;
    case Qt::Key_Down:
        taste = Taste::PfeilAb;
        break;
    default:
        break;
    }
    QScrollBar* senkrecht = verticalScrollBar();
    switch (RollenFuerTaste(taste)) {
    case Rollen::SeiteAuf:
        senkrecht->triggerAction(QAbstractSlider::SliderPageStepSub);
        return true;
    case Rollen::SeiteAb:
        senkrecht->triggerAction(QAbstractSlider::SliderPageStepAdd);
        return true;
    case Rollen::ZeileAuf:
        senkrecht->triggerAction(QAbstractSlider::SliderSingleStepSub);
        return true;
    case Rollen::ZeileAb:
        senkrecht->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        return true;
    case Rollen::Keins:
        break;
    }
    return false;
}

void CRuvekView::wheelEvent(QWheelEvent* ereignis) {
    if ((ereignis->modifiers() & Qt::ControlModifier) != 0) {
        // A usual wheel notch is 120: a delta of 240 gives two steps and the factor 1.25 * 1.25 =
        // 1.5625, and -120 gives 0.8. A delta below 120 changes nothing, but the event is still
        // accepted, so the page does not scroll while Ctrl is held.
        const int rasten = ereignis->angleDelta().y() / 120;
        if (rasten != 0) {
            SetzeZoom(m_Zoom * std::pow(kZoomschritt, rasten), ereignis->position());
        }
        ereignis->accept();
        return;
    }
    QAbstractScrollArea::wheelEvent(ereignis);
}

void CRuvekView::mouseMoveEvent(QMouseEvent* ereignis) {
    // The page position under the pointer, in logical units, for the chart's read-out.
    const double x = (ereignis->position().x() + horizontalScrollBar()->value()) /
                     (PixelJeEinheit(*this, true) * m_Zoom);
    // Example at 96 dpi and zoom 1: pointer 89 plus scroll value 100 is 189 pixels, divided by
    // 0.378 about 500 units, or 50 mm from the page's left edge.
    const QString text = QString::fromStdString(m_Logik.Ablesung(static_cast<int>(std::lround(x))));
    auto* haupt = qobject_cast<QMainWindow*>(window());
    // An empty text is written just once, to clear the last read-out; after that, moving the mouse
    // leaves other status messages alone.
    if (haupt != nullptr && (!text.isEmpty() || m_ZeigtAblesung)) {
        haupt->statusBar()->showMessage(text);
    }
    m_ZeigtAblesung = !text.isEmpty();
    QAbstractScrollArea::mouseMoveEvent(ereignis);
}

void CRuvekView::mousePressEvent(QMouseEvent* ereignis) {
    if (ereignis->button() == Qt::RightButton) {
        HalteAktiv([this] { OnRButtonDown(); });
    }
    QAbstractScrollArea::mousePressEvent(ereignis);
}

// Opens the dialog that fits the current display. Section, section count and chart values are
// handed to m_Logik and followed by NachRechtsklick; generator and strength values go through the
// Uebernimm methods, which may reach other windows. Without a result from the dialog nothing is
// changed.
void CRuvekView::OnRButtonDown() {
    const RadDaten& d = Dokument().m_Daten;
    switch (m_Logik.RechtsklickDialog()) {
    case Rechtsklickdialog::Schnitt:
        if (FuehreSchnittDialog(
                this, d, [this](const SchnittWerte& s) { return m_Logik.UebernimmSchnitt(s); })) {
            m_Logik.NachRechtsklick();
        }
        break;
    case Rechtsklickdialog::Schnittanzahl: {
        SchnittAnzahlWerte anzahl;
        if (FuehreSchnittanzahlDialog(this, d, anzahl)) {
            m_Logik.UebernimmSchnittanzahl(anzahl);
            m_Logik.NachRechtsklick();
        }
        break;
    }
    case Rechtsklickdialog::Intervalle: {
        KennlinienWerte k;
        if (FuehreKennlinienDialog(this, d, k)) {
            m_Logik.UebernimmKennlinien(k);
            m_Logik.NachRechtsklick();
        }
        break;
    }
    case Rechtsklickdialog::Generator:
        if (const std::optional<Generatorwahl> wahl =
                FuehreGeneratorDialog(this, m_Logik.Generator())) {
            UebernimmGenerator(Gewaehlt(*wahl));
        }
        break;
    case Rechtsklickdialog::Festigkeit:
        if (const std::optional<Festigkeitsvorgaben> v =
                FuehreFestigkeitsDialog(this, m_Logik.Festigkeit())) {
            UebernimmFestigkeit(*v);
        }
        break;
    case Rechtsklickdialog::Keiner:
        break;
    }
}

void CRuvekView::OnDatenblatt() {
    FuehreDatenblatt(this, Dokument());
}

void CRuvekView::OnRad() {
    m_Logik.OnRad();
}

void CRuvekView::OnJahresertrag() {
    m_Logik.OnJahresertrag();
}

void CRuvekView::OnFluegelvergleich() {
    m_Logik.OnFluegelvergleich();
}

void CRuvekView::OnGenerator() {
    const std::optional<Generatorwahl> wahl = FuehreGeneratorDialog(this, m_Logik.Generator());
    // No result from the dialog ends the command. This differs from a result with an empty entry,
    // which Gewaehlt turns into "no generator" and which is applied.
    if (!wahl) {
        return;
    }
    UebernimmGenerator(Gewaehlt(*wahl));
    m_Logik.OnGenerator();
}

std::optional<Generatorwahl> CRuvekView::Gewaehlt(const Generatorwahl& wahl) {
    // An empty entry takes the generator away.
    return wahl.m_Angabe.empty() ? std::nullopt : std::optional<Generatorwahl>(wahl);
}

void CRuvekView::UebernimmGenerator(const std::optional<Generatorwahl>& wahl) {
    if (m_GeneratorGewaehlt) {
        m_GeneratorGewaehlt(wahl); // every window, this one among them
    } else {
        m_Logik.SetzeGenerator(wahl);
    }
}

// With the callback set, the receiver distributes the values; without it they apply to this view
// only.
void CRuvekView::UebernimmFestigkeit(const Festigkeitsvorgaben& vorgaben) {
    if (m_FestigkeitGewaehlt) {
        m_FestigkeitGewaehlt(vorgaben);
    } else {
        m_Logik.SetzeFestigkeit(vorgaben);
    }
}

void CRuvekView::OnFestigkeit() {
    m_Logik.OnFestigkeit();
}

void CRuvekView::OnFluegel() {
    m_Logik.OnFluegel();
}

void CRuvekView::OnFluegelschnitt() {
    FuehreSchnittDialog(this, Dokument().m_Daten,
                        [this](const SchnittWerte& s) { return m_Logik.OnFluegelschnitt(s); });
}

void CRuvekView::OnProjektion() {
    m_Logik.OnProjektion();
}

void CRuvekView::OnKennlinie(int anzeige) {
    KennlinienWerte k;
    const bool ok = FuehreKennlinienDialog(this, Dokument().m_Daten, k);
    // The logic is called even when the dialog was left without OK; the null pointer tells it that
    // there are no new values.
    m_Logik.Kennlinienbefehl(anzeige, ok ? &k : nullptr);
}

// Decides whether a page may be printed and stores the answer in m_Logik, where DruckeOhneDialog
// reads it. With m_OhneDialog set it only checks that the printer is valid; otherwise it asks
// through the dialog when Seriendruck is 0 and goes without it for any other value.
bool CRuvekView::OnPreparePrinting() {
    bool bereit = false;
    if (m_OhneDialog) {
        bereit = m_Drucker.Drucker().isValid();
    } else {
        bereit = m_Logik.Seriendruck() == 0 ? m_Drucker.Dialog(this) : BereiteDruckVorOhneDialog();
    }
    m_Logik.SetzeDruckOK(bereit);
    return bereit;
}

bool CRuvekView::BereiteDruckVorOhneDialog() {
    return m_Drucker.OhneDialog(this);
}

// Like a paint on the screen, a printed page can report messages; NachMalen shows them later, so
// they do not interrupt the page.
void CRuvekView::MaleDruckseite(CDC& dc) {
    NachMalen(OnDraw(dc));
}

// Prints what the view displays as one page of the given run and returns false when the run yields
// no page. The caller must have prepared the printer.
bool CRuvekView::DruckeAktuelleSeite(CDrucklauf& lauf) {
    // A chart's curves are computed before the page is begun, for the printer's page.
    BereiteVorFalls(GeraetFuer(&m_Drucker.Drucker()));
    CDC* dc = lauf.NaechsteSeite();
    if (dc == nullptr) {
        return false;
    }
    MaleDruckseite(*dc);
    return true;
}

void CRuvekView::OnFilePrint() {
    if (!OnPreparePrinting()) {
        return;
    }
    CDrucklauf lauf(m_Drucker);
    DruckeAktuelleSeite(lauf);
}

void CRuvekView::OnFilePrintDirect() {
    // Skips OnPreparePrinting, so the print state kept in m_Logik stays as it was.
    if (!BereiteDruckVorOhneDialog()) {
        return;
    }
    CDrucklauf lauf(m_Drucker);
    DruckeAktuelleSeite(lauf);
}

void CRuvekView::OnFilePrintPreview() {
    // Computed for the printer before the preview opens, so that its page callback finds the
    // curves ready.
    BereiteVorFalls(GeraetFuer(&m_Drucker.Drucker()));
    ZeigeVorschau([this](const CAnsichtslogik::Seitenquelle& seite) {
        if (CDC* dc = seite(true)) {
            MaleDruckseite(*dc);
        }
    });
}

void CRuvekView::OnVorschauKomplett() {
    ZeigeVorschau(
        [this](const CAnsichtslogik::Seitenquelle& seite) { m_Logik.DruckeKomplett(seite); });
}

void CRuvekView::OnVorschauGrossdruck() {
    SchnittWerte s;
    if (!FuehreSchnittDialog(this, Dokument().m_Daten, s)) {
        return;
    }
    ZeigeVorschau([this, &s](const CAnsichtslogik::Seitenquelle& seite) {
        m_Logik.DruckeGrossdruck(s, seite);
    });
}

void CRuvekView::ZeigeVorschau(const Seitenlauf& seiten) {
    // A run of pages changes the display (and the section position) page by page; the window
    // shows what it showed before as soon as the pages are made.
    const int anzeige = m_Logik.Anzeige();
    const int massstabsart = m_Logik.Massstabsart();
    const double schnitt = Dokument().m_Daten.m_SchnittPosition;
    // Called after each paintRequested, not just once at the end: the preview may ask for its
    // pages again, and each run must start from the same display. The section position is put back
    // before Stelle sets the display.
    auto zurueck = [this, anzeige, massstabsart, schnitt] {
        Dokument().m_Daten.m_SchnittPosition = schnitt;
        m_Logik.Stelle(anzeige, massstabsart);
        viewport()->update();
    };
    QPrintPreviewDialog vorschau(&m_Drucker.Drucker(), this);
    connect(&vorschau, &QPrintPreviewDialog::paintRequested, this,
            [this, &seiten, &zurueck](QPrinter* drucker) {
                if (IstVorschau(*drucker)) {
                    MaleVorschau(*drucker, seiten);
                } else {
                    DruckeAusVorschau(seiten);
                }
                zurueck();
            });
    // Blocks until the preview closes, which is why the slot may hold references to local
    // variables and to the caller's page run.
    vorschau.exec();
}

bool CRuvekView::IstVorschau(QPrinter& drucker) {
    // The preview hands over its printer with a recording engine; "Drucken" in the preview
    // hands over the printer itself.
    const QPaintEngine* maschine = drucker.paintEngine();
    return maschine != nullptr && maschine->type() == QPaintEngine::Picture;
}

void CRuvekView::MaleVorschau(QPrinter& drucker, const Seitenlauf& seiten) {
    QPainter maler(&drucker);
    // Owns the context of the current page; the pointer given out is valid until the next page is
    // asked for. Declared after the painter so that it is destroyed before it.
    std::unique_ptr<CQtDC> dc;
    bool erste = true;
    seiten([&](bool /*ersteSeite*/) -> CDC* {
        // The painter starts on an open first page, so newPage is called from the second page on;
        // calling it earlier would put a blank page in front.
        if (!erste && !drucker.newPage()) {
            return nullptr;
        }
        erste = false;
        dc = std::make_unique<CQtDC>(maler);
        return dc.get();
    });
}

void CRuvekView::DruckeAusVorschau(const Seitenlauf& seiten) {
    // The preview's print dialog has just asked before naming an existing file; the pages go
    // through the program's own print run and so through the gate.
    m_Drucker.Bestaetige();
    // Makes OnPreparePrinting check the printer only, so the user does not get a second print
    // dialog for the same pages.
    m_OhneDialog = true;
    {
        std::unique_ptr<CDrucklauf> lauf;
        seiten(Druckseiten(lauf));
    }
    m_OhneDialog = false;
}

// Returns a page source for real printing. It keeps a reference to the caller's pointer, which
// must therefore outlive it. Each page passes OnPreparePrinting first, and a null result means
// that no page is available.
CAnsichtslogik::Seitenquelle CRuvekView::Druckseiten(std::unique_ptr<CDrucklauf>& lauf) {
    return [this, &lauf](bool /*ersteSeite*/) -> CDC* {
        if (!OnPreparePrinting()) {
            return nullptr;
        }
        // The run is made with the first page that may be printed, so a cancelled dialog leaves
        // the pointer null and starts no run. Later pages join the same run.
        if (!lauf) {
            lauf = std::make_unique<CDrucklauf>(m_Drucker);
        }
        return lauf->NaechsteSeite();
    };
}

void CRuvekView::OnDruckenKomplett() {
    std::unique_ptr<CDrucklauf> lauf;
    m_Logik.DruckeKomplett(Druckseiten(lauf));
}

// Prints the whole design or the current page without asking, as the start from the command line
// needs it, and returns whether that worked. m_OhneDialog holds for the length of this call only.
bool CRuvekView::DruckeOhneDialog(bool komplett) {
    m_OhneDialog = true;
    bool gut = false;
    if (komplett) {
        std::unique_ptr<CDrucklauf> lauf;
        m_Logik.DruckeKomplett(Druckseiten(lauf));
        // The pointer is still null if no page got past OnPreparePrinting; the state in DruckOK
        // covers a refusal at a later page.
        gut = lauf != nullptr && m_Logik.DruckOK() == 1;
    } else if (OnPreparePrinting()) {
        CDrucklauf lauf(m_Drucker);
        gut = DruckeAktuelleSeite(lauf);
    }
    m_OhneDialog = false;
    return gut;
}

void CRuvekView::OnProfilGrossdruck() {
    SchnittWerte s;
    // The section is asked for before any printing is prepared, so leaving this dialog does not
    // touch the printer.
    if (!FuehreSchnittDialog(this, Dokument().m_Daten, s)) {
        return;
    }
    std::unique_ptr<CDrucklauf> lauf;
    m_Logik.DruckeGrossdruck(s, Druckseiten(lauf));
}

void CRuvekView::StarteWerkzeug(const char* programm) {
    // Found through PATH, started without arguments; whether it started is not looked at, and
    // a missing program says nothing.
    QProcess::startDetached(QString::fromUtf8(programm), {});
}

void CRuvekView::OnVergleich() {
    m_Logik.OnVergleich();
}

void CRuvekView::OnEdit() {
    StarteWerkzeug("Edit");
}

void CRuvekView::OnQuorvel() {
    StarteWerkzeug("Quorvel");
}
