#pragma once

// The document window's view: a scrolled page of 200 mm x 300 mm that shows the current display
// of the design, carries the display, chart and print commands, and zooms. What a command does
// and what a paint draws is decided by the view logic of the core; this widget forwards input,
// runs the dialogs and printing, and shows what the logic reports.

#include "view/Ansichtslogik.h"

#include <QAbstractScrollArea>
#include <QPointF>
#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CDruckerwahl;
class CDrucklauf;
class QPrinter;
class CRuvekDoc;
class QPainter;
struct Programmlauf;

class CRuvekView : public QAbstractScrollArea {
    Q_OBJECT
public:
    CRuvekView(CRuvekDoc& dokument, Programmlauf& lauf, CDruckerwahl& drucker,
               QWidget* eltern = nullptr);
    ~CRuvekView() override;

    CAnsichtslogik& Logik() { return m_Logik; }
    CRuvekDoc& Dokument() { return m_Logik.Dokument(); }

    // A command of the design, handed over by the main window, which owns the commands' actions
    // and asks the view logic for their state. False for a command that is not the view's.
    bool Ausfuehren(int id);
    // Runs ablauf (which may show dialogs, progress or messages) and then brings the window that
    // was active before back to the front.
    void HalteAktiv(const std::function<void()>& ablauf);

    // Repaints every window of the program, after a computation that held their paints back;
    // set by the template that owns the windows (without one, this window only).
    std::function<void()> m_AlleNeuzeichnen;
    // Keeps a generator chosen in this window as the program's and gives it to every window;
    // set by the template (without one, this window only).
    std::function<void(const std::optional<Generatorwahl>&)> m_GeneratorGewaehlt;
    // The same for the strength check's settings.
    std::function<void(const Festigkeitsvorgaben&)> m_FestigkeitGewaehlt;

    // Zoom of the page: 1 is the screen's logical resolution.
    double Zoom() const { return m_Zoom; }
    void SetzeZoom(double zoom);
    // The same keeping the page point under anker (viewport pixels) in place.
    void SetzeZoom(double zoom, QPointF anker);
    // "Ganze Seite": the zoom that shows the whole page in the window.
    void GanzeSeite();

    // The display commands.
    void OnDatenblatt();
    void OnRad();
    void OnFluegel();
    void OnJahresertrag();
    void OnFluegelvergleich();
    void OnGenerator();
    void OnFestigkeit();
    void OnFluegelschnitt();
    void OnProjektion();
    void OnDruckenKomplett();
    void OnProfilGrossdruck();
    void OnKennlinie(int anzeige);
    void OnFilePrint();
    void OnFilePrintDirect();
    void OnFilePrintPreview();
    void OnVorschauKomplett();
    void OnVorschauGrossdruck();
    // The Tools commands: start the programs "Edit" and "Quorvel".
    void OnVergleich();
    void OnEdit();
    void OnQuorvel();

    // The page in device pixels at the current zoom.
    QSize Seitengroesse() const;

    // The page of 2000 x 3000 units at the screen's logical resolution, page step 1000 x 1500,
    // line step 20 x 30.
    void OnInitialUpdate();
    // Draws the current display on dc, on screen, printer and preview alike; computes nothing.
    Malbericht OnDraw(CDC& dc);
    // Prepares a print job: the print dialog while m_Seriendruck is 0, else the printer chosen
    // before. Stores the result in m_DruckOK.
    bool OnPreparePrinting();
    bool BereiteDruckVorOhneDialog();
    // A print from the command line on the printer chosen before, never with a dialog: the
    // current display as one page, or the complete print. True when every page was printed.
    bool DruckeOhneDialog(bool komplett);

    static constexpr double kKleinsterZoom = 0.25;
    static constexpr double kGroessterZoom = 8.0;

signals:
    // A command reached this view (before its handler runs).
    void BefehlErhalten(int id);

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseMoveEvent(QMouseEvent* ereignis) override;
    void wheelEvent(QWheelEvent* ereignis) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void RichteRollbalken();
    void Neuzeichnen();
    // After a paint: what the logic reported that needs the event loop (computing a display,
    // showing messages) is done once the paint has ended.
    void NachMalen(const Malbericht& bericht);
    void Vorbereiten();
    // Computes the display for a device when it needs it, then repaints every window held
    // back meanwhile.
    void BereiteVorFalls(const Geraet& geraet);
    void ZeigeMeldungen(const std::vector<std::string>& meldungen);
    void ZeigeHinweis();
    bool DruckeAktuelleSeite(CDrucklauf& lauf);
    void MaleDruckseite(CDC& dc);
    // The pages of a multi-page run: each prepared as the run says, all in one run of jobs.
    CAnsichtslogik::Seitenquelle Druckseiten(std::unique_ptr<CDrucklauf>& lauf);
    // The print preview of the pages seiten asks for from the page source it is given; printed
    // from the preview, the same pages go through the program's print run.
    using Seitenlauf = std::function<void(const CAnsichtslogik::Seitenquelle&)>;
    void ZeigeVorschau(const Seitenlauf& seiten);
    static bool IstVorschau(QPrinter& drucker);
    static void MaleVorschau(QPrinter& drucker, const Seitenlauf& seiten);
    void DruckeAusVorschau(const Seitenlauf& seiten);
    void OnRButtonDown();
    // A setting of the generator or strength page chosen here, for every window.
    static std::optional<Generatorwahl> Gewaehlt(const Generatorwahl& wahl);
    void UebernimmGenerator(const std::optional<Generatorwahl>& wahl);
    void UebernimmFestigkeit(const Festigkeitsvorgaben& vorgaben);
    static void StarteWerkzeug(const char* programm);
    // Page Up/Down and Arrow Up/Down scroll; true when the key was one of them.
    bool OnKeyDown(QKeyEvent* ereignis);

    CAnsichtslogik m_Logik;
    CDruckerwahl& m_Drucker;
    double m_Zoom = 1.0;
    bool m_VorbereitungGeplant = false;
    bool m_OhneDialog = false;
    QString m_GezeigterHinweis;
    bool m_ZeigtAblesung = false;
};
